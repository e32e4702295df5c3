// The game, as tables and the skill framework name it in their signatures. It has no state, and none is ever made.
#pragma once

namespace game {

struct Game {};

}  // namespace game
