// What the screens of the season pass share about the running season.
#pragma once

#include "core/prelude.h"

namespace engine {
class Label;
}

namespace game {

class UIBase;

namespace PassSeason {

// For a screen's `OnShow`: counts the season down in the label, closes the screen at its end, and calls `fill`, at once
// unless the season's rewards are still loading. Returns false when there is no season to show.
bool openScreen(UIBase& screen, Handle<Label> countdownLabel, Action<> fill);

// The id of the last row of the season's rewards.
int topLevel();
// Unlocks that many more levels, or as many as are left.
void raiseLevel(int levels);

}  // namespace PassSeason
}  // namespace game
