// What the hero screens look up about a hero, and the lines that several of them show.
//
// A hero's level rows are reached by position from 0. The row at position p describes level p + 1, and its costs are
// the price of reaching that level; so position 0 holds the price of unlocking.
#pragma once

#include <optional>
#include <vector>

#include "config/row.h"
#include "core/prelude.h"
#include "data/reduce_arg.h"

namespace engine {
class Label;
}

namespace game {

class desAttObj;
struct HeroConfig;
struct HeroLevelConfig;

namespace HeroFacts {

Row<HeroConfig> rowOf(int heroId);
// The chapter that opens the hero; none for a hero of events.
std::optional<int> chapterOf(const HeroConfig& hero);
// The position of the row that a hero of this level shows: the first for a level that has none.
int shownPosition(int heroId, int level);
// Empty past the last level.
ReduceList priceAt(int heroId, int position);
// How many of the hero's own cards that price asks for.
std::optional<int> cardsAt(int heroId, int position);
bool holdsCardsAt(int heroId, int position);
// False for the empty price, which means that there is nothing left to buy.
bool canPay(const ReduceList& price);

void bindDescription(const Handle<Label>& label, const HeroConfig& hero);
// Says what opens a hero that is locked.
void bindLockHint(const Handle<Label>& label, const HeroConfig& hero);
// The first line shows the row's damage and the others its attack interval, each with what the row at `position` adds.
void showAttributes(const std::vector<Handle<desAttObj>>& lines, int heroId, int position, int heroMaxLevel,
                    const HeroLevelConfig& row);

}  // namespace HeroFacts

}  // namespace game
