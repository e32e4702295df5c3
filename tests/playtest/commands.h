// The commands of play scripts; docs/playtest.md describes them.
#pragma once

#include "playtest/playthrough.h"
#include "playtest/script.h"

namespace playtest {

// Throws for an unknown command, wrong arguments, a time-out or a failed expectation.
void runCommand(Playthrough& play, const Words& words);

}  // namespace playtest
