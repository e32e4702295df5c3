// Small questions that all parts of the battle ask.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/random.h"

namespace game {

bool isBattlePaused();
bool isEndless();

// From 0 to 99, to compare with a chance. Some chances win a tie and some don't; each test says which.
float rollPercent();

// The list must not be empty.
template <class T>
T pickRandom(const std::vector<T>& list) {
    return list.at(randomRange(0, static_cast<int>(list.size())));
}

template <class T>
T takeRandom(std::vector<T>& list) {
    const int index = randomRange(0, static_cast<int>(list.size()));
    const T taken = list.at(index);
    list.erase(list.begin() + index);
    return taken;
}

// The direction across the field; z only orders the painting. Straight up between two things on the same spot, so that
// no projectile ever stands still.
Vec3 headingTo(Vec3 from, Vec3 to);

// The point for the UI camera that covers this point of the field on the screen.
Vec3 toUiPoint(Vec3 fieldPoint);

void playSound(const std::string& address);
// A toast with the text of that key.
void showTip(const std::string& key);

}  // namespace game
