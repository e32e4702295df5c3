// Drives the battle scene. While a battle runs, the rest of the game reaches it as `GameControl` of StaticData.
#pragma once

#include "core/prelude.h"

namespace game {

class GameController : public Component {
public:
    // The battle currency, which buys heroes.
    int power() const { return power_; }
    void setPower(int value);
    // With `needUpdate` the counter changes at once; without, it waits for a flying icon.
    void changePower(int count, bool needUpdate);

private:
    int power_ = 0;
};

}  // namespace game
