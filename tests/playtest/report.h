// Where the player stands, as one line of name=value pairs for tools/measure_balance.py to read.
#pragma once

#include <string>

namespace playtest {

// The clock, the best chapters, the holdings and the heroes; in a battle also its outcome, round and wall.
std::string describeProgress();

}  // namespace playtest
