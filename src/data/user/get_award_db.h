// The claims of the growth fund: a grid of rewards with three tracks across ("H") and a row for each step down ("V").
// A step's id is the player level that opens it. Track 0 is free; the other two are bought.
#pragma once

#include <string_view>

#include "data/user/player_model.h"

namespace game {

struct getKeyAwardData {
    // The highest step unlocked.
    int unLockIndex = -1;
    std::int64_t endTime = 0;
    // The steps claimed on each track that is open, in the order of claiming.
    engine::OrderedMap<int, std::vector<int>> getList{};

    void fields(auto& f) {
        f("unLockIndex", unLockIndex);
        f("endTime", endTime);
        f("getList", getList);
    }
};

// The next cell to claim.
struct getAwardDate {
    int HIndex = 0;
    // -1 when there is nothing to claim.
    int VIndex = -1;

    bool operator==(const getAwardDate&) const = default;
};

class GetAwardBase : public PlayerModel {
public:
    DBDictionary<std::string, Record<getKeyAwardData>> GetAwardKey;

protected:
    void fields(FieldList& f) override;

    engine::OrderedMap<std::string, Record<getKeyAwardData>> getAwardKey;
};

class GetAwardDB : public GetAwardBase {
public:
    // The only key in use.
    static constexpr const char* FundStr = "Fund";

    // Stores a new record for the fund, with its free track open. Does nothing for any other key.
    void initGetAwardWithKey(const std::string& key);
    // The stored record. Without one: none with `needReturnNull`, else a new and unsaved one.
    Record<getKeyAwardData> GetAward(const std::string& key, bool needReturnNull = false) const;
    // Opens a track.
    void SetAwardUnLock(const std::string& key, int HIndex);
    // Records a claim. Throws unless the track is open.
    void SetAward(const std::string& key, int HIndex, int VIndex);
    void SetAwardUnLockIndex(const std::string& key, int unLockIndex);

    // Finds the next cell, on the track that lags furthest behind, and puts it in `nowGetAwardData`.
    void calFundData();
    engine::OrderedMap<std::string, getAwardDate> nowGetAwardData;

private:
    getKeyAwardData& storedRecord(const std::string& key);
};

}  // namespace game
