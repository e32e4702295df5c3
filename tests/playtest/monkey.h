// A player with no plan: mostly it taps what can be tapped, and otherwise taps, drags and waits anywhere.
#pragma once

#include <random>

#include "playtest/player.h"

namespace playtest {

// It draws from the generator it is given, never from the game's.
void monkeyAction(Player& player, std::mt19937& random);

}  // namespace playtest
