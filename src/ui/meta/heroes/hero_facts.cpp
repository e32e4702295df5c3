/*
 * Answers questions about heroes from the config tables and the player's materials, and fills the
 * lines that hero screens share. The price lookups form a chain: levelRow() feeds priceAt(), that
 * feeds cardsAt(), and that feeds holdsCardsAt(). A missing row therefore passes through as an
 * empty price, then no card count, then false.
 */
#include "ui/meta/heroes/hero_facts.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "core/language_manager.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "ui/widgets/level_descriptions.h"

namespace game::HeroFacts {

namespace {

constexpr int kChapterCondition = 1;

Row<HeroLevelConfig> levelRow(int heroId, int position) {
    return ConfigManager::Instance().HeroLevelRef->find(heroId, position);
}

}  // namespace

Row<HeroConfig> rowOf(int heroId) {
    return GetConfig<HeroConfigTable>()->GetRowData(heroId);
}

std::optional<int> chapterOf(const HeroConfig& hero) {
    const int* chapter = hero.UnlockConditions.find(kChapterCondition);
    return chapter ? std::optional(*chapter) : std::nullopt;
}

// Level 3 shows position 2, and level 0 shows position 0. A level beyond the table also falls back
// to 0, not to the last row.
int shownPosition(int heroId, int level) {
    return level > 0 && levelRow(heroId, level - 1) ? level - 1 : 0;
}

ReduceList priceAt(int heroId, int position) {
    const Row<HeroLevelConfig> row = levelRow(heroId, position);
    return row ? row->Costs.data() : ReduceList();
}

std::optional<int> cardsAt(int heroId, int position) {
    const ReduceList price = priceAt(heroId, position);
    const auto cards = std::ranges::find(price, heroId, &reduceArg::id);
    if (cards == price.end()) return std::nullopt;
    // The sign is dropped, so a cost written as -20 asks for 20 cards.
    return cards->count.abs().toInt();
}

bool holdsCardsAt(int heroId, int position) {
    const std::optional<int> cards = cardsAt(heroId, position);
    return cards && DB::Mat().CheckMatEnough(heroId, *cards);
}

bool canPay(const ReduceList& price) {
    return !price.empty() && CommonTools::reduce(price, false).isEnough;
}

void bindDescription(const Handle<Label>& label, const HeroConfig& hero) {
    bindKey(label, hero.Name + "Description", {{"n", NestedText{std::string(LanguageManager::tableStr), hero.Name}}});
}

void bindLockHint(const Handle<Label>& label, const HeroConfig& hero) {
    if (const std::optional<int> chapter = chapterOf(hero)) {
        bindKey(label, "Chapter_Unlock_1", {{"0", *chapter}});
    } else {
        bindKey(label, "get_source_acticity");
    }
}

void showAttributes(const std::vector<Handle<desAttObj>>& lines, int heroId, int position, int heroMaxLevel,
                    const HeroLevelConfig& row) {
    // From heroMaxLevel on there is nothing to compare with, and the gain is 0.
    const Row<HeroLevelConfig> other = position < heroMaxLevel ? levelRow(heroId, position) : nullptr;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto value = [line](const HeroLevelConfig& level) {
            return line == 0 ? static_cast<float>(level.AttackDamage) : level.AttackInterval;
        };
        // With 1.5 in the given row and 1.25 in the other, the line gets 1.5 and a change of
        // -0.25.
        lines[line]->Set(value(row), other ? value(*other) - value(row) : 0);
    }
}

}  // namespace game::HeroFacts
