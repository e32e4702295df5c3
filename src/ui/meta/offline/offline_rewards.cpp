/*
 * Accrual rests on two saved values: the time at which it began and the number of cycles credited
 * since then. createOfflineReward compares them, turns the difference into gold, experience and
 * drawn items, and merges these into the pending list, which is saved as text. claim hands over
 * what is in that list and resets the list, the counter and the begin time together. The remaining
 * functions read the same state to tell the screens what time, rates and price to show.
 */
#include "ui/meta/offline/offline_rewards.h"

#include <algorithm>
#include <climits>

#include "config/config_manager.h"
#include "config/constants.h"
#include "config/economy_tables.h"
#include "config/ids.h"
#include "config/reward_tables.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/center/prefs_operator.h"
#include "data/db.h"
#include "services/think_send.h"
#include "util/list_extend.h"
#include "util/string_extend.h"
#include "util/text_tools.h"

namespace game::OfflineRewards {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

// The values of `offLineInitReward`.
enum FirstGift { kNotMade, kMade, kClaimed };

std::int64_t now() {
    return TimeThread::Instance().crr_Time;
}

// A begin time of zero means that nothing has started, so it must not be taken for a very long
// absence. The result is negative while the clock stands before the begin time.
std::int64_t elapsedSeconds() {
    const std::int64_t begin = DB::User().OfflineBeginTime();
    return begin == 0 ? 0 : now() - begin;
}

// Centuries away, or a clock set far back, still give a count that an int holds.
int clampedToInt(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX));
}

void append(ReduceList& list, const ReduceList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// A card in a pool stands for a draw from the hero bag of the same id.
ReduceList rewardOfDraw(int materialId) {
    reduceArg entry = reduceArg::material(materialId, 1);
    if (Tools::Contains(DB::Mat().GetMatInfo(materialId)->Find, "card")) entry.kind = "card";
    return StaticData::Instance().ChangeReduce({entry});
}

// The draws are independent, so one item can come up several times; mergedText adds such repeats
// together later. An empty pool adds nothing.
ReduceList drawItems(const offlineReward& row, int count) {
    ReduceList items;
    for (int draw = 0; draw < count; ++draw) {
        if (const auto id = getRandomReward(row.Pool)) append(items, rewardOfDraw(*id));
    }
    return items;
}

// The gift takes the row named by OfflineUnlock, whatever chapter has been reached.
// OfflineUnlockAward serves twice: a value of 3 gives three draws and three cycles' worth of gold
// and experience.
ReduceList firstGift() {
    const auto constants = GetConfig<GamePlayConst>();
    const Row<offlineReward> row = GetConfig<offlineRewardTable>()->GetRowData(constants->OfflineUnlock);
    ReduceList gift = drawItems(*row, constants->OfflineUnlockAward);
    append(gift, getZhouqiGoldAndExp(*row, constants->OfflineUnlockAward));
    return gift;
}

// Adds up entries of the same id and writes them in the form that pendingRewards reads back: 2 of
// item 7, 1 of item 8 and 3 more of item 7 become "mat=7_5|mat=8_1".
std::string mergedText(const ReduceList& list) {
    OrderedMap<int, Decimal> amounts;
    for (const reduceArg& entry : list) amounts[entry.id] += entry.count;
    std::vector<std::string> entries;
    for (const auto& [id, amount] : amounts) entries.push_back(fmt::format("mat={0}_{1}", id, amount));
    return join(entries, "|");
}

}  // namespace

Row<offlineReward> rowInForce() {
    const auto table = GetConfig<offlineRewardTable>();
    return table->GetRowData(std::min(DB::User().getModeMaxLv(GamePlayMethod::Round), table->GetRowCount()));
}

// Both divisions drop the remainder: with cycles of 10 minutes, 1799 seconds are 29 minutes and so
// 2 cycles. A cycle length of zero would divide by zero, and counts as no cycles.
int elapsedCycles() {
    const int minutesPerCycle = GetConfig<GamePlayConst>()->OfflineTimeCycle;
    return minutesPerCycle == 0 ? 0 : clampedToInt(elapsedSeconds() / kSecondsPerMinute / minutesPerCycle);
}

bool isAtCap() {
    return elapsedCycles() >= GetConfig<GamePlayConst>()->OfflineTimeMax;
}

// At the cap the time comes from the constants, so the seconds beyond it don't show: 48 cycles of
// 10 minutes stop at 28800.
int guaJiTime() {
    const auto constants = GetConfig<GamePlayConst>();
    return isAtCap() ? constants->OfflineTimeMax * constants->OfflineTimeCycle * kSecondsPerMinute
                     : clampedToInt(elapsedSeconds());
}

// Looks at the cycles elapsed, not at those still to be credited, so the reminder stays on after
// an accrual until the claim restarts the clock.
bool hasNews() {
    const int gift = PrefsOperator::GetInt(offLineInitReward);
    return elapsedCycles() > 0 || gift == kNotMade || gift == kMade;
}

// Can be called as often as needed, since it pays just the difference to what is credited: 5
// cycles elapsed and 3 credited add 2, and a second call straight after adds none. New cycles earn
// at the rates of the chapter reached now.
void createOfflineReward() {
    const Row<offlineReward> row = rowInForce();
    ReduceList rewards = pendingRewards();
    if (!rewards.empty()) logInfo("offLineNowReward {}", PrefsOperator::GetString(offLineNowReward));

    const bool makesFirstGift = PrefsOperator::GetInt(offLineInitReward) == kNotMade;
    if (makesFirstGift) append(rewards, firstGift());

    const int credited = PrefsOperator::GetInt(lastZhoqi);
    const int cycles = std::min(elapsedCycles(), GetConfig<GamePlayConst>()->OfflineTimeMax);
    // A clock that has gone back earns nothing, and takes nothing away.
    const int newCycles = std::max(cycles - credited, 0);
    append(rewards, getZhouqiGoldAndExp(*row, newCycles));
    append(rewards, drawItems(*row, newCycles));

    // The counters move only now that nothing can fail any more.
    const std::string text = mergedText(rewards);
    if (makesFirstGift) PrefsOperator::SetInt(offLineInitReward, kMade);
    // Adds to the old count instead of storing the elapsed one. With 5 credited and a clock set
    // back to 3, the count stays 5; storing 3 would pay cycles 4 and 5 a second time.
    PrefsOperator::SetInt(lastZhoqi, credited + newCycles);
    PrefsOperator::SetString(offLineNowReward, text);
    logInfo("offLineNowReward finally {}", text);
}

ReduceList pendingRewards() {
    // One unreadable value must not stop every accrual, and with it every won battle, from now on.
    try {
        return CommonTools::splitReduce(PrefsOperator::GetString(offLineNowReward));
    } catch (const Error& error) {
        logError("The saved {} cannot be read: {}", offLineNowReward, error.what());
        return {};
    }
}

ReduceList claim() {
    const ReduceList rewards = StaticData::Instance().ChangeReduce(pendingRewards());
    // The report reads the time, the cycle count and the list from the saved state, so it has to
    // come before the resets below.
    ThinkSend::OfflineEarnings_Get(guaJiTime(), PrefsOperator::GetInt(lastZhoqi),
                                   PrefsOperator::GetString(offLineNowReward));
    if (PrefsOperator::GetInt(offLineInitReward) == kMade) PrefsOperator::SetInt(offLineInitReward, kClaimed);
    PrefsOperator::SetString(offLineNowReward, "");
    // The counter and the begin time go back together. With the counter alone at zero, the cycles
    // just claimed would be credited again; with the begin time alone moved, new cycles would earn
    // nothing until they passed the old count.
    PrefsOperator::SetInt(lastZhoqi, 0);
    DB::User().setOfflineBeginTime(now());
    return rewards;
}

std::string quickCost() {
    const std::vector<std::string> costs = GetConfig<GamePlayConst>()->OfflineFastItemCost;
    const Record<CommonCDArg> state = DB::CommonCD().getCommonCD(kQuickPurchaseKey);
    const Row<CommonCDConfig> limit = GetConfig<CommonCDConfigTable>()->GetRowData(state->id);
    // The uses made so far pick the price. With a limit of 3 and three prices, 3 uses left give
    // index 0 and 1 left gives index 2. With none left the index would be past the end, so the
    // last price stays.
    const int used = (limit ? limit->Count : 0) - state->hasNum;
    return costs.at(state->hasNum == 0 ? costs.size() - 1 : used);
}

// Repeated ids share one entry: "7:10|8:5|7:5" gives item 7 a weight of 15 against 5 for item 8.
std::optional<int> getRandomReward(std::string_view pool) {
    OrderedMap<int, int> weights;
    for (const std::string& piece : StringExtend::SplitStringToStringList(pool, "|")) {
        const std::vector<int> numbers = Tools::transArr(piece, ':');
        if (numbers.size() < 2) fail("The piece \"{}\" of an idle-reward pool has no weight", piece);
        weights[numbers[0]] += numbers[1];
    }
    if (weights.empty()) return std::nullopt;
    return weights.entryAt(ListExtend::Weight(weights.values())).first;
}

ReduceList getZhouqiGoldAndExp(const offlineReward& row, int cycles) {
    const std::int64_t minutes = std::int64_t{GetConfig<GamePlayConst>()->OfflineTimeCycle} * cycles;
    ReduceList earned;
    for (const auto& [id, perHour] : {std::pair{MaterialId::Gold, row.Gold}, {MaterialId::PlayerExp, row.Exp}}) {
        // Multiplies before dividing: 100 an hour over three cycles of 10 minutes is 100 * 30 / 60
        // = 50, whereas 30 / 60 alone would already be 0. The minutes are 64 bits wide to keep
        // long spans from overflowing.
        const std::int64_t amount = perHour * minutes / kMinutesPerHour;
        if (amount > 0) earned.push_back(reduceArg::material(id, amount));
    }
    return earned;
}

}  // namespace game::OfflineRewards
