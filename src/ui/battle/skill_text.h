// How a picked skill reads: "Archer shoots 15.00% faster".
#pragma once

#include "core/prelude.h"
#include "core/records/skill_rouge.h"

namespace engine {
class Label;
}

namespace game {

// Binds the label to the skill's text, with the pick's value and the name of the skill's hero.
void bindSkillText(const Handle<Label>& label, const skillRouge& pick);

}  // namespace game
