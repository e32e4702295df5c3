#pragma once

#include <variant>

#include "desktop/game_host.h"

namespace game {

// The launch that the arguments ask for; or the exit status, once help, the version or a complaint has been printed.
std::variant<GameHost::Options, int> readCommandLine(int argc, char** argv);

}  // namespace game
