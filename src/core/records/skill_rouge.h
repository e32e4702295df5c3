// One skill picked during a battle. "Rouge" is the game's spelling of "rogue", as in roguelike.
#pragma once

#include "engine/base/decimal.h"

namespace game {

struct skillRouge {
    int skillId = 0;        // a SkillConfig row
    int skillconfigid = 0;  // the SkillValueConfig row that was offered
    engine::Decimal nums;   // the rolled value
};

}  // namespace game
