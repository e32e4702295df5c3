// Random hero cards. A "card" entry of a reward draws single cards from a bag; a "box" entry opens a chest, whose pools
// each spread a number of cards over a few heroes. A hero's cards are the material with the hero's id.
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/hero_tables.h"
#include "config/reward_tables.h"
#include "core/records/draw_card_pool_info.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/base/strings.h"
#include "util/random_tools.h"
#include "util/text_tools.h"

namespace game {
namespace {

using CardAmounts = StaticData::CardAmounts;

// DrawPool holds its pools separated by '|'; a piece that does not parse completely is left out.
std::vector<DrawCardPoolInfo> poolsOf(const DrawCardsConfig& box) {
    std::vector<DrawCardPoolInfo> pools;
    for (const std::string& piece : split(box.DrawPool, '|')) {
        if (const DrawCardPoolInfo pool(piece); pool.isComplete) pools.push_back(pool);
    }
    return pools;
}

// Bags and boxes have the same three switches.
template <class Source>
std::vector<int> eligibleHeroes(StaticData& hub, int poolId, const Source& source) {
    return hub.DrawCardForPoolList(poolId, source.DisableMax > 0, source.DisableLock > 0, source.DisabledNotHas > 0);
}

// Gives null for an unknown bag, after logging it, so callers must check.
Row<HeroBagConfig> bagOf(const reduceArg& entry) {
    const Row<HeroBagConfig> bag = GetConfig<HeroBagConfigTable>()->Rows.valueOr(entry.id);
    if (!bag) logError("HeroBagConfigTable ID Not Find : {0}", entry.id);
    return bag;
}

ReduceList asRewards(const CardAmounts& cards) {
    ReduceList rewards;
    for (const auto& [hero, amount] : cards) {
        // A deal can leave a hero with zero cards, which would make an empty reward.
        if (amount != 0) rewards.push_back(reduceArg::material(hero, amount));
    }
    return rewards;
}

// The last hero takes the rest, unless the others have taken more than there was.
void deal(const DrawCardPoolInfo& pool, const std::vector<int>& heroes, CardAmounts& cards) {
    // With Count 100, KindCount 4 and Range 20, the average is 25 and the spread 5. Three heroes
    // get 20 to 30 each, say 22, 30 and 27, and the last takes the remaining 21. If only two
    // heroes are eligible, the last takes whatever the first leaves, about 75.
    const int average = pool.KindCount == 0 ? 0 : pool.Count / pool.KindCount;
    const int spread = roundToInt(static_cast<float>(pool.Range) / 100 * static_cast<float>(average));
    int rest = pool.Count;
    for (const int hero : heroes) {
        // The last hero is recognised by id, so the list must not name a hero twice. The + 1 is
        // there because the upper bound is exclusive.
        const int amount = hero == heroes.back() ? rest : randomRange(average - spread, average + spread + 1);
        rest -= amount;
        // A wide range can overdraw: Count 10 over 5 heroes with Range 100 allows four times 4,
        // which leaves -6. The last hero then gets nothing and 16 cards are dealt in all. Amounts
        // are added, since several pools of a box may hit the same hero.
        if (amount >= 0) cards[hero] += amount;
    }
}

}  // namespace

std::vector<int> StaticData::DrawCardForPoolList(int poolId, bool isDisableMax, bool isDisableLock,
                                                 bool isDisableNotHas, const std::vector<int>& ignoreHeroIds) {
    const Row<HeroPoolConfig> pool = GetConfig<HeroPoolConfigTable>()->Rows.valueOr(poolId);
    if (!pool) {
        logErrorOnce(fmt::format("HeroPoolConfig has no pool {}", poolId));
        return {};
    }
    std::vector<int> heroes = pool->ItemId.keys();
    // Checked before filtering, so a wrong id in the table shows up whatever heroes the player
    // has.
    for (const int hero : heroes) {
        if (!GetConfig<HeroConfigTable>()->Rows.find(hero))
            fail("HeroPoolConfig row {}, ItemId: there is no HeroConfig row {}", poolId, hero);
    }
    std::erase_if(heroes, [&](int hero) {
        const int level = DB::Hero().GetHeroLevel(hero);
        const bool owned = level >= 1;
        // The top level counts only for an owned hero; one not yet owned, at level 0, is never
        // left out as maxed. Each switch removes heroes on its own, so together they can empty the
        // list.
        return (isDisableMax && owned && level == ConfigManager::Instance().HeroLevelRef->GetHeroMaxLevel(hero)) ||
               (isDisableLock && DB::Hero().IsHeroLocked(hero)) || (isDisableNotHas && owned) ||
               std::ranges::count(ignoreHeroIds, hero) > 0;
    });
    return heroes;
}

std::optional<int> StaticData::DrawCardForPool(int poolId, bool isDisableMax, bool isDisableLock, bool isDisableNotHas,
                                               const std::vector<int>& ignoreHeroIds) {
    const std::vector<int> heroes =
        DrawCardForPoolList(poolId, isDisableMax, isDisableLock, isDisableNotHas, ignoreHeroIds);
    // An empty list has no valid index to draw, so it must be ruled out first.
    if (heroes.empty()) return std::nullopt;
    return heroes[randomRange(0, static_cast<int>(heroes.size()))];
}

CardAmounts StaticData::DrawRewardCardItem(const reduceArg& reduce) {
    CardAmounts cards;
    for (int drawn = 0; drawn < reduce.count; ++drawn) {
        const Row<HeroBagConfig> bag = bagOf(reduce);
        if (!bag) break;
        // The pool is drawn afresh for each card, by the weights in the bag, so one entry can mix
        // heroes from several pools.
        const int pool = Tools::RandomByDictionaryValue(bag->PoolId);
        const auto hero = DrawCardForPool(pool, bag->DisableMax > 0, bag->DisableLock > 0, bag->DisabledNotHas > 0);
        // A pool without eligible heroes uses up the draw, so the result can hold fewer cards than
        // the entry's count.
        if (hero) ++cards[*hero];
    }
    return cards;
}

CardAmounts StaticData::calDrawCards(const DrawCardsConfig& config) {
    CardAmounts cards;
    for (const DrawCardPoolInfo& pool : poolsOf(config)) {
        // Filters the pool's heroes first and picks up to KindCount of them afterwards, so an
        // ineligible hero never takes up a place.
        deal(pool, Tools::RandomListByCount(eligibleHeroes(*this, pool.PoolId, config), pool.KindCount), cards);
    }
    return cards;
}

ReduceList StaticData::DrawCardForConfig(const DrawCardsConfig& config) {
    return asRewards(calDrawCards(config));
}

CardAmounts StaticData::DrawRewardBoxItem(const reduceArg& reduce) {
    const Row<DrawCardsConfig> box = GetConfig<DrawCardsConfigTable>()->Rows.valueOr(reduce.id);
    if (!box) {
        logError("There is no card box {}", reduce.id);
        return {};
    }
    CardAmounts cards = calDrawCards(*box);
    // Refills canSelectHero for this box; when several boxes are opened in a row, the last one's
    // candidates remain.
    ShowDrawCardsConfigPoolCard(*box);
    return cards;
}

ReduceList StaticData::ChangeReduce(const ReduceList& list) {
    ReduceList changed;
    CardAmounts cards;
    // Totals the cards over all entries, so a hero drawn twice gives one reward: 2 cards from a
    // bag and 5 from a box become a single entry of 7.
    const auto collect = [&](const CardAmounts& drawn) {
        for (const auto& [hero, amount] : drawn) cards[hero] += amount;
    };
    for (const reduceArg& entry : list) {
        // A substring test, made in this order: a kind that contains both words is treated as a
        // card.
        if (Tools::Contains(entry.kind, "card")) {
            collect(DrawRewardCardItem(entry));
        } else if (Tools::Contains(entry.kind, "box")) {
            collect(DrawRewardBoxItem(entry));
        } else {
            changed.push_back(entry);
        }
    }
    std::ranges::copy(asRewards(cards), std::back_inserter(changed));
    return changed;
}

ReduceList StaticData::cardSelectHero(const reduceArg& reduce) {
    const Row<HeroBagConfig> bag = bagOf(reduce);
    if (!bag) return {};
    CardAmounts candidates;
    for (const auto& [pool, weight] : bag->PoolId) {
        // Setting 1 rather than adding lists a hero once, even when several pools hold it. The
        // weights play no part, as these are candidates and not a draw.
        for (const int hero : eligibleHeroes(*this, pool, *bag)) candidates.set(hero, 1);
    }
    return asRewards(candidates);
}

void StaticData::ShowDrawCardsConfigPoolCard(const DrawCardsConfig& config) {
    canSelectHero.clear();
    CardAmounts candidates;
    for (const DrawCardPoolInfo& pool : poolsOf(config)) {
        for (const int hero : eligibleHeroes(*this, pool.PoolId, config)) candidates.set(hero, 1);
    }
    for (const reduceArg& card : asRewards(candidates)) {
        const int quality = GetConfig<HeroConfigTable>()->GetRowData(card.id)->Quality;
        const Record<MatArg> qualityCard = DB::Mat().getMat(fmt::format("QualityCard{}", quality));
        // Groups the candidates under the material of their quality: a hero of quality 3 goes
        // under the id of "QualityCard3".
        canSelectHero[DB::Mat().GetMatInfo(qualityCard->id)->Id].push_back(card);
    }
}

}  // namespace game
