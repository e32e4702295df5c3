// A trap that lies where the hunter killed, and explodes under the next enemy.
#pragma once

#include "battle/damage_packet.h"
#include "core/prelude.h"

namespace game {

class boomTrap : public Component {
public:
    void onTriggerEnter(Collider2D& other) override;
    void setInit(const receivedDamageView& rview);

private:
    receivedDamageView _receivedDamageView;  // of the blast
    float boomTranRange = 0;
};

}  // namespace game
