/*
 * Keeps the player's heroes and lineup consistent with the hero table, and works out which heroes
 * are open. Ownership is an entry in hasHero and the lineup is fightHero; code here reads those
 * members directly, but changes go through HasHero and FightHero, or are followed by a Save. The
 * lock test and the unlock news both compare chapters with bestChapter, which lies one above the
 * chapter last passed.
 */
#include "data/user/hero_db.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/constants.h"
#include "config/hero_tables.h"
#include "core/event_bus.h"
#include "data/db.h"

namespace game {
namespace {

// The key in `UnlockConditions` of the chapter that has to be passed.
constexpr int kChapterCondition = 1;

// Endless chapters have higher ids than all others, and open no heroes.
int bestChapter() {
    return DB::User().getModeMaxLv(GamePlayMethod::Round);
}

// Both conditions are needed: a card in stock doesn't open a hero whose level 0 price doesn't ask
// for that card. The hero must have a level 0 row.
bool holdsCardOf(int heroId) {
    const auto unlockRow = ConfigManager::Instance().HeroLevelRef->Item(heroId, 0);
    const ReduceList& price = unlockRow->Costs;
    return std::ranges::find(price, heroId, &reduceArg::id) != price.end() && DB::Mat().getMat(heroId)->count > 0;
}

}  // namespace

void HeroDB::InitHeroData() {
    std::vector<int> defaults = GetConfig<GamePlayConst>()->DefaultHeroIds;
    // Owning a hero that the hero table lacks would spoil the save for good.
    std::erase_if(defaults, [](int id) {
        if (GetConfig<HeroConfigTable>()->Rows.find(id)) return false;
        logError("GamePlayConst DefaultHeroIds: there is no HeroConfig row {}", id);
        return true;
    });
    // Tested before the loop below grants heroes, because afterwards hasHero is no longer empty.
    if (hasHero.empty()) lineUp(defaults);
    for (const int id : defaults) HasHero.AddUnique(id, heroDes());
    // True when no slot is taken, which includes a saved lineup of length 0.
    if (std::ranges::count(fightHero, 0) == FightHero.Length()) lineUp(defaults);
}

// Takes at most four ids. With fewer, the remaining slots keep what they held: two ids put into
// {0, 0, 0, 0} leave the last two empty. The vector is written directly, so the change needs the
// explicit Save.
void HeroDB::lineUp(const std::vector<int>& heroIds) {
    fightHero.resize(kLineupSize);
    std::copy_n(heroIds.begin(), std::min(heroIds.size(), fightHero.size()), fightHero.begin());
    FightHero.Save();
}

int HeroDB::GetHeroLevel(int id) const {
    const heroDes* hero = hasHero.find(id);
    return hero ? hero->lv : 0;
}

bool HeroDB::IsHeroLocked(int id) const {
    return IsHeroLocked(*GetConfig<HeroConfigTable>()->GetRowData(id));
}

// A hero with chapter condition 3 is locked while bestChapter is 3 and opens at 4, when chapter 3
// has been passed. Without a chapter condition, only owning the hero or holding its card opens it.
bool HeroDB::IsHeroLocked(const HeroConfig& config) const {
    if (GetHeroLevel(config.Id) > 0 || holdsCardOf(config.Id)) return false;
    const int* chapter = config.UnlockConditions.find(kChapterCondition);
    return !chapter || *chapter >= bestChapter();
}

void HeroDB::HeroUpgrade(int id, int level) {
    // Read before Set replaces the entry, so that listeners get the old level beside the new one.
    const int previous = hasHero.valueOr(id).lv;
    HasHero.Set(id, {.lv = level});
    GEM().OnEvent(GameEventEnum::HeroUpdate, id, level, previous);
}

// Recording the chapter in SignCrossLv is what makes the news appear once. With bestChapter at 5
// and 3 recorded, it records 4 and lists the heroes whose condition is exactly 4; the next call
// gives none. The list may be empty, and may include heroes already owned.
std::optional<std::vector<int>> HeroDB::HeroUnlock() {
    const int passed = bestChapter() - 1;
    if (passed < 1 || DB::User().SignCrossLv() >= passed) return std::nullopt;
    DB::User().setSignCrossLv(passed);

    std::vector<int> opened;
    const auto heroes = GetConfig<HeroConfigTable>();
    for (const auto& [id, hero] : heroes->Rows) {
        if (hero->UnlockConditions.valueOr(kChapterCondition) == passed) opened.push_back(id);
    }
    return opened;
}

// For {7, 0, 9, 0} this gives 2 for hero 9, 1 for the empty-slot id 0, and -1 for hero 5.
int HeroDB::GetFightHeroIndex(int heroId) const {
    const auto slot = std::ranges::find(fightHero, heroId);
    return slot == fightHero.end() ? -1 : static_cast<int>(slot - fightHero.begin());
}

OrderedMap<int, int> HeroDB::GetAppearHeroes() const {
    OrderedMap<int, int> levels;
    for (const int id : fightHero) {
        if (id == 0) continue;
        if (!hasHero.contains(id)) fail("hero id({0}) not find!", id);
        levels.set(id, GetHeroLevel(id));
    }
    return levels;
}

}  // namespace game
