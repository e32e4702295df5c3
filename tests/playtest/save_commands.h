// What lets a script begin in the middle of a player's life, and look into the save. Unlike the rest of the driver,
// these reach past the screen.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/decimal.h"

namespace playtest {

class Playthrough;

// Waits for start-up to be over, and for the gate to have opened.
void waitUntilReady(Playthrough& play);

// Relaunches at home, as a player who has finished the tutorial and reached that chapter. With `hasSeenAll`, no guide
// or announcement is waiting.
void startAtHome(Playthrough& play, int chapter, bool hasSeenAll);

// Takes a list such as "mat=1_500|mat=4_-20".
void give(Playthrough& play, std::string_view list);
// Counts toward the daily tasks as playing would.
void reportTaskProgress(Playthrough& play, std::string_view kind, int count, std::string_view param);

// `what` is a material's id, "hero" and an id for that hero's level, or one of chapter, round, level, chestLevel and
// passLevel.
engine::Decimal savedValue(Playthrough& play, std::string_view what);
void setSavedValue(Playthrough& play, std::string_view what, std::int64_t value);

// Closes the game and changes one value in its save, as somebody editing the file might. `path` leads to it through
// the JSON stored under `key`, by member names joined by "/"; `value` is JSON if it reads as that, else a text.
void editSave(Playthrough& play, std::string_view key, std::string_view path, std::string_view value);

// The heroes must be owned.
void setLineup(Playthrough& play, const std::vector<int>& heroes);

// Throws if any material is held below zero. Before the save has loaded there is nothing to check.
void checkHoldings(Playthrough& play);

// Remembers what the player holds, also across a relaunch, and tells by how much a material has grown since.
// `material` is an id, or "cards" for the hero cards of every hero together.
void noteHoldings(Playthrough& play);
engine::Decimal gainSinceNote(Playthrough& play, std::string_view material);

}  // namespace playtest
