/*
 * Follows the season table and keeps the pass in step with it. A refresh resets the pass if its
 * saved end is over, starts a countdown to the next change if none runs, waits for the rewards and
 * then picks the next claim. When the countdown ends it calls calPassData again, which keeps the
 * cycle going. Several refreshes can overlap while rewards load, so state is checked again after a
 * wait and the load is shared through rewardLoad_.
 */
#include "data/user/pass_db.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/ids.h"
#include "config/reward_tables.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "data/user/refresh_countdown.h"
#include "services/think_send.h"
#include "util/time_tools.h"

namespace game {
namespace {

struct Season {
    int id;
    int rewardSet;
    std::int64_t start;
    std::int64_t end;
};

// DurationTime counts days, so a value of 30 puts the end 30 days after OpenTime.
Season seasonOf(const PassConfig& row) {
    const std::int64_t start = DateTime::parse(row.OpenTime).unixSeconds();
    return {row.Id, row.UsePassConfig, start, start + row.DurationTime * Tools::kSecondsPerDay};
}

// Takes the final row as the latest season, so the table has to be in order of time.
Season lastSeason() {
    const auto seasons = GetConfig<PassConfigTable>();
    if (seasons->Rows.empty()) fail("The pass table has no season");
    return seasonOf(*seasons->Rows.entryAt(seasons->Rows.size() - 1).second);
}

// The first season that hasn't ended, else the last one, which is then taken to end at midnight.
Season seasonAt(std::int64_t today) {
    const auto seasons = GetConfig<PassConfigTable>();
    for (const auto& [id, row] : seasons->Rows) {
        const Season season = seasonOf(*row);
        logInfo("时间戳:::::{}", Tools::TimeStampToDateTime(season.start));
        // The end itself no longer belongs to the season. A season that hasn't begun also matches,
        // which is how the gap before it is found.
        if (today < season.end) return season;
    }
    Season last = lastSeason();
    last.end = Tools::TimeStampToDateTime(last.end).date().unixSeconds();
    return last;
}

// Between the unload and the end of the load there are no rewards to read, so code that needs them
// has to wait for this task first.
Task<> loadRewards(int rewardSet) {
    ConfigManager& tables = ConfigManager::Instance();
    const std::string path = fmt::format("{0}{1}{2}", "Csv/PassRewardConfig", rewardSet, ".csv");
    tables.UnLoadTableCSV<PassRewardConfigTable>();
    co_await tables.LoadTableCSV<PassRewardConfigTable>(path);
}

// What `nextPassTime` gives, as a moment.
std::int64_t momentOf(std::int64_t passTime, std::int64_t now) {
    // A negative value is a wait: -3600 at time 10000 means 13600. Other values are already
    // moments.
    return passTime < 0 ? now - passTime : passTime;
}

// Gives the negated balance, which brings it to zero: with 25 points the text is mat=10000_-25.
void zeroPassPoints() {
    const Decimal points = DB::Mat().getMat(MaterialId::PassPoints)->count;
    CommonTools::reduce(CommonTools::splitReduce(fmt::format("{0}{1}", "mat=10000_", -points), true), true);
}

}  // namespace

void PassDB::calPassData(const ReduceList& /*reduce*/) {
    spawn(refresh());
}

Task<> PassDB::refresh() {
    co_await reSetPassData();
    // Checked again after nextPassTime, because another refresh may have started the countdown
    // during the wait.
    if (!timeArg) {
        const std::int64_t passTime = co_await nextPassTime();
        const std::int64_t end = momentOf(passTime, now());
        // After the last season there is nothing to count down to; a countdown that is over would fire without end.
        if (!timeArg && end > now()) startRefreshCountdown(timeArg, end, [this] { calPassData(); });
    }
    if (rewardLoad_) co_await Future<>(*rewardLoad_);
    findNextClaim();
}

Task<std::int64_t> PassDB::nextPassTime() {
    logInfo("todayTime:::::::::::::::::::::::::::{}", Tools::TimeStampToDateTime(now()));
    const Season season = seasonAt(now());
    const bool loading = rewardLoad_ && !rewardLoad_->done();
    // A load is needed when the reward set changes, or when the set is neither loaded nor on its
    // way. A second refresh during a load therefore joins it and doesn't unload the table again.
    const bool needsLoad = season.rewardSet != selectPassId || !(loading || GetConfig<PassRewardConfigTable>());
    // Set before the wait below, so that an overlapping refresh compares with the new selection.
    selectId = season.id;
    selectPassId = season.rewardSet;
    logInfo("选取到的时间：：：：：：：{}", selectPassId);

    if (needsLoad) rewardLoad_ = spawn(loadRewards(selectPassId));
    // Waits on a copy, since another refresh may assign a new load to the member while this one is
    // suspended.
    if (rewardLoad_) co_await Future<>(*rewardLoad_);

    if (now() < season.start) {
        logInfo("当前时间段应该在等待下个赛季{}", static_cast<double>(now() - season.start) / 3600);
        co_return now() - season.start;
    }
    logInfo("赛季进行中");
    logInfo("???????????????{}", Tools::StrTime2(season.end - now(), true));
    co_return season.end;
}

// The initial endTime of -2 lies in the past, so a new player goes through a reset too. Between
// two seasons the stored end is the next start, which leads to another reset when that season
// begins.
Task<> PassDB::reSetPassData() {
    if (endTime >= now()) co_return;
    const std::int64_t passTime = co_await nextPassTime();
    // Another refresh may have been first while the rewards were loading.
    if (endTime >= now()) co_return;

    std::int64_t end = momentOf(passTime, now());
    if (end <= now()) {
        // No season is left. An end just past that of the last one records that its reset has been done.
        end = lastSeason().end + 1;
        if (endTime >= end) co_return;
    }
    // Stored before the points are removed. If that change leads to another calPassData, the reset
    // is already on record and isn't repeated.
    setEndTime(end);
    setIsPassVip(false);
    setLockListIndex(0);
    zeroPassPoints();
    GetList.Clear();
    GetVipList.Clear();
    ThinkSend::Master_Pass_Open();
}

bool PassDB::seasonLeft() const {
    return now() < lastSeason().end;
}

// The smallest reward id counts as claimed from the start, so with ids from 1 the first claim is
// 2. If the free track stands at 5 and the paid one at 3, the next claim is 4 on the paid track,
// or -1 while lockListIndex is below 4. On a tie the free track goes first. Reward ids must be
// consecutive.
void PassDB::findNextClaim() {
    const std::vector<int> ids = GetConfig<PassRewardConfigTable>()->Rows.keys();
    if (ids.empty()) fail("The pass rewards of set {} have no rows", selectPassId);
    const auto lastClaimed = [&ids](const std::vector<int>& track) {
        return track.empty() ? std::ranges::min(ids) : track.back();
    };

    const int free = lastClaimed(getList);
    // Without the paid pass this is one above the free track, so the paid track can't be chosen.
    const int paid = isPassVip ? lastClaimed(getVipList) : free + 1;
    const int next = std::min(free, paid) + 1;
    nowGetPassIsVip = paid < free;
    nowGetPassIndex = lockListIndex < next ? -1 : next;
}

std::string PassDB::thisMonment() {
    const DateTime today = Tools::TimeStampToDateTime(now());
    return DateTime(today.year(), today.month(), 1).toString("M/d/yyyy h:mm:ss tt");
}

}  // namespace game
