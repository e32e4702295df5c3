/*
 * Keeps the claims and works out which cell of the fund comes next. The setters edit the stored
 * record in place and then save, with `storedRecord` making the fund's record on first need. Only
 * `SetAward` also calls `calFundData`; after the others, `nowGetAwardData` stays as it was until
 * someone calls it.
 */
#include "data/user/get_award_db.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "data/db.h"

namespace game {
namespace {

constexpr int kFreeTrack = 0;
constexpr int kTrackCount = 3;

// The next cell, whether it is unlocked or not. `steps` are in ascending order.
getAwardDate nextCell(const getKeyAwardData& fund, const std::vector<int>& steps) {
    getAwardDate next;
    if (steps.empty()) return next;

    // Starting from the last step leaves out finished tracks, as the comparison below is strict.
    // If every open track is finished, the result keeps its -1.
    int leastClaimed = steps.back();
    for (int track = 0; track < kTrackCount; ++track) {
        const std::vector<int>* claimed = fund.getList.find(track);
        if (!claimed) continue;
        if (claimed->empty()) {
            leastClaimed = steps.front();
            next = {track, steps.front()};
        } else if (claimed->back() < leastClaimed) {
            leastClaimed = claimed->back();
            // With steps 5, 10 and 15, track 0 claimed up to 10 and track 1 up to 5, the result is
            // track 1, step 10. A step is always found, since `leastClaimed` is below the last one
            // here. Only the latest claim counts, so a track must be claimed in ascending order.
            next = {track, *std::ranges::upper_bound(steps, leastClaimed)};
        }
    }
    return next;
}

}  // namespace

void GetAwardDB::initGetAwardWithKey(const std::string& key) {
    if (key != FundStr) return;
    // Steps up to the player's present level are open from the start.
    const auto fund = makeRecord(getKeyAwardData{.unLockIndex = DB::User().PlayerLv(), .endTime = -1});
    fund->getList.add(kFreeTrack, {});
    GetAwardKey.Set(key, fund);
}

Record<getKeyAwardData> GetAwardDB::GetAward(const std::string& key, bool needReturnNull) const {
    const Record<getKeyAwardData> stored = getAwardKey.valueOr(key);
    return stored || needReturnNull ? stored : makeRecord<getKeyAwardData>();
}

// Only the fund's record can be made here; for another key it must already be stored.
getKeyAwardData& GetAwardDB::storedRecord(const std::string& key) {
    if (!GetAward(key, true)) initGetAwardWithKey(key);
    return *GetAwardKey[key];
}

void GetAwardDB::SetAwardUnLock(const std::string& key, int HIndex) {
    storedRecord(key).getList.tryAdd(HIndex, {});
    GetAwardKey.Save();
}

void GetAwardDB::SetAward(const std::string& key, int HIndex, int VIndex) {
    storedRecord(key).getList.at(HIndex).push_back(VIndex);
    GetAwardKey.Save();
    calFundData();
}

void GetAwardDB::SetAwardUnLockIndex(const std::string& key, int unLockIndex) {
    storedRecord(key).unLockIndex = unLockIndex;
    GetAwardKey.Save();
}

void GetAwardDB::calFundData() {
    std::vector<int> steps = GetConfig<FundConfigTable>()->Rows.keys();
    // `nextCell` takes the first and last steps by position and searches by halves, so it needs
    // them sorted.
    std::ranges::sort(steps);

    const getKeyAwardData& fund = storedRecord(FundStr);
    getAwardDate next = nextCell(fund, steps);
    // With level 7 unlocked and step 10 next, nothing can be claimed yet. The track stays in
    // `HIndex`.
    if (fund.unLockIndex < next.VIndex) next.VIndex = -1;
    nowGetAwardData.set(FundStr, next);
}

}  // namespace game
