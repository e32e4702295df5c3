// What the developer panel can do to the game. Whatever needs a battle does nothing outside one, or shows a tip if it
// was typed.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

struct Cheat {
    std::string caption;
    Action<> run;
};

struct TypedCheat {
    std::string caption;
    Action<const std::string&> run;
};

// In the panel's order. Some captions tell a switch's state, so they are made anew for each pass.
std::vector<Cheat> oneTapCheats();
std::vector<TypedCheat> typedCheats();

}  // namespace game
