// Watches the network, and tells the bus when it is lost and when it is back.
#pragma once

#include "core/prelude.h"
#include "core/singleton.h"

namespace game {

class wifiCheck : public Singleton<wifiCheck> {
public:
    // Starts watching, but only while the device is online.
    void joinGame();
    void update() override;

    bool canOnLine = false;
    bool isJoinGame = false;
};

}  // namespace game
