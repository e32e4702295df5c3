// The limits that many features share: so many uses a day, a cooldown ("CD") after each, and windows in which an offer
// is shown or hidden. This model keeps each feature's state; StaticData runs the countdowns that change it.
#pragma once

#include <string_view>

#include "data/user/player_model.h"

namespace game {

// Times are Unix seconds of the game clock, or -1 while that timer isn't running.
struct CommonCDArg {
    // The table row; -1 when no row has the key.
    int id = -1;
    // The feature's key.
    std::string oneIndex{};
    // Uses left; -1 for unlimited.
    int hasNum = -1;
    std::int64_t showEndTime = -1;
    std::int64_t hideEndTime = -1;
    std::int64_t cdEndTime = -1;
    // When the uses come back.
    std::int64_t tomorrowTime = -1;

    void fields(auto& f) {
        f("id", id);
        f("oneIndex", oneIndex);
        f("hasNum", hasNum);
        f("showEndTime", showEndTime);
        f("hideEndTime", hideEndTime);
        f("cdEndTime", cdEndTime);
        f("tomorrowTime", tomorrowTime);
    }
};

class CommonCDBase : public PlayerModel {
public:
    // By table row.
    DBDictionary<int, Record<CommonCDArg>> CommonCD;

protected:
    void fields(FieldList& f) override;

    engine::OrderedMap<int, Record<CommonCDArg>> commonCD;
};

class CommonCDDB : public CommonCDBase {
public:
    // None while the feature is locked. A feature not used yet gets a fresh record, which is stored only if it opens
    // a show window.
    Record<CommonCDArg> getCommonCD(std::string_view oneIndex);
    // Records one use.
    void startCommonCD(std::string_view oneIndex);

private:
    void storeAndArm(const Record<CommonCDArg>& state);
};

}  // namespace game
