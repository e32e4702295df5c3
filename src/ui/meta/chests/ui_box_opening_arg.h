// The argument of the screen that opens a chest ("box").
#pragma once

#include "data/reduce_arg.h"

namespace game {

inline constexpr const char* kChestOpeningScreen = "UI/UIBoxOpening/UIBoxOpening.prefab";

struct UIBoxOpeningArg {
    int linkId = 1;       // the number of the chest's picture, from 1
    ReduceList reduce{};  // granted already, in the order of revealing
};

// A hero's cards are the material with the hero's id, and no other material lies in their range.
inline bool isHeroCard(const reduceArg& entry) {
    return entry.id > 100 && entry.id < 1000;
}

}  // namespace game
