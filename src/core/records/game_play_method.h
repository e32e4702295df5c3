// The two ways to play a battle.
#pragma once

namespace game {

enum class GamePlayMethod {
    Round = 1,          // waves are released round by round with the fight button
    EndLessDungen = 2,  // waves come without pause, against the clock
};

}  // namespace game
