// Where the player stands, as one line of name=value pairs for tools/measure_balance.py to read.
#pragma once

#include <string>

namespace playtest {

// The clock, the best chapters of both modes, the mode, the holdings and the heroes; in a battle also its outcome,
// round and wall; and of the last battle how long it took, on the clock and at the game's own speed, how many rounds or
// waves it got through and what its settlement paid.
std::string describeProgress();

// The bot notes when a battle begins and when it is home again.
void noteBattleStart();
void noteBattleEnd();

}  // namespace playtest
