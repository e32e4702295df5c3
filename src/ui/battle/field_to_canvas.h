#pragma once

#include "battle/battle_rules.h"

namespace game {

// The world position at which `widget`, staying in its canvas's plane, covers that point of the battlefield.
inline Vec3 fieldToCanvas(Vec3 fieldPosition, const GameObject& widget) {
    return toVec3(toUiPoint(fieldPosition), widget.position().z);
}

}  // namespace game
