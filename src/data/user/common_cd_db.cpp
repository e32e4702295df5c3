/*
 * Applies a feature's table row to its saved state. `getCommonCD` finds the state or builds a
 * fresh one, and `startCommonCD` takes it from there to count a use and set the end times. What
 * has to last goes through `storeAndArm`, which also passes the key to StaticData.
 */
#include "data/user/common_cd_db.h"

#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "core/static_data.h"
#include "data/db.h"
#include "util/time_tools.h"

namespace game {
namespace {

Row<CommonCDConfig> featureOf(std::string_view oneIndex) {
    const auto features = GetConfig<CommonCDConfigTable>();
    for (const auto& [id, feature] : features->Rows) {
        if (feature->OneIndex == oneIndex) return feature;
    }
    return nullptr;
}

}  // namespace

Record<CommonCDArg> CommonCDDB::getCommonCD(std::string_view oneIndex) {
    const Row<CommonCDConfig> feature = featureOf(oneIndex);
    // Tested before the stored states, so a locked feature gives none even if it has one. A key
    // without a row is never locked.
    if (feature && !DB::User().canUnLock(feature->UnLockCondition)) return nullptr;
    for (const auto& [id, stored] : commonCD) {
        if (stored && stored->oneIndex == oneIndex) return stored;
    }

    const auto state = makeRecord(CommonCDArg{.oneIndex = std::string(oneIndex)});
    if (!feature) return state;
    state->id = feature->Id;
    // A count of 0 in the table leaves -1, which is unlimited.
    if (feature->Count != 0) state->hasNum = feature->Count;
    if (feature->ShowTime != 0) {
        state->showEndTime = now() + feature->ShowTime;
        // Stored at once, so that the window runs from the first request and doesn't start anew
        // with each one.
        storeAndArm(state);
    }
    return state;
}

void CommonCDDB::startCommonCD(std::string_view oneIndex) {
    const Row<CommonCDConfig> feature = featureOf(oneIndex);
    if (!feature) return;
    const Record<CommonCDArg> state = getCommonCD(oneIndex);
    if (!state) return;

    if (feature->Cd != 0) state->cdEndTime = now() + feature->Cd;
    // By the game clock, which is what it will be compared with; the device's may say another day.
    if (feature->CanRe) state->tomorrowTime = Tools::calTomorrow(now());

    const bool counted = state->hasNum > 0;
    if (counted) --state->hasNum;
    // With 3 uses the feature hides at the third. An unlimited one stands at -1, which also passes
    // this test, so it hides after every use.
    const bool hides = state->hasNum <= 0 && feature->HideTime != 0;
    if (hides) {
        state->showEndTime = -1;
        state->hideEndTime = now() + feature->HideTime;
    }
    if (counted || hides || feature->Cd != 0) storeAndArm(state);
}

// The state needs a table row, because its id is the key and states without a row would share -1.
void CommonCDDB::storeAndArm(const Record<CommonCDArg>& state) {
    CommonCD.Set(state->id, state);
    StaticData::Instance().CommonCD(state->oneIndex, false);
}

}  // namespace game
