// The counters and first-launch facts that analytics ("Thinking") sends as properties. No game rule reads them.
#pragma once

#include <string_view>

#include "data/user/player_model.h"

namespace game {

class ThinkingBase : public PlayerModel {
public:
    virtual bool IsFristJoin() { return isFristJoin; }
    void setIsFristJoin(bool value) { store(isFristJoin, value); }
    std::int64_t Last_game_start_time() const { return last_game_start_time; }
    void setLast_game_start_time(std::int64_t value) { store(last_game_start_time, value); }
    // The app version, and the game time, of the first launch.
    virtual const std::string& Version() { return version; }
    void setVersion(std::string value) { store(version, std::move(value)); }
    virtual std::int64_t SignIsNewTime() { return signIsNewTime; }
    void setSignIsNewTime(std::int64_t value) { store(signIsNewTime, value); }
    // It is still the player's first calendar day.
    virtual bool IsNew() { return isNew; }
    void setIsNew(bool value) { store(isNew, value); }
    int InterstitialShowNum() const { return interstitialShowNum; }
    void setInterstitialShowNum(int value) { store(interstitialShowNum, value); }
    int BannerShowNum() const { return bannerShowNum; }
    void setBannerShowNum(int value) { store(bannerShowNum, value); }
    int VideoShowNum() const { return videoShowNum; }
    void setVideoShowNum(int value) { store(videoShowNum, value); }
    int MaxLevelShowNum() const { return maxLevelShowNum; }
    void setMaxLevelShowNum(int value) { store(maxLevelShowNum, value); }
    int PayNum() const { return payNum; }
    void setPayNum(int value) { store(payNum, value); }
    float PayMoney() const { return payMoney; }
    void setPayMoney(float value) { store(payMoney, value); }

    DBDictionary<int, int> LvStartNum;
    // Items ("props") used, by item type.
    DBDictionary<std::string, int> TotalUsePropNum;
    DBDictionary<std::string, int> MaxLevelUsePropNum;
    // Purchases, by store product id.
    DBDictionary<std::string, int> CommodityNum;

protected:
    void fields(FieldList& f) override;

    bool isFristJoin = true;
    std::int64_t last_game_start_time = -1;
    std::string version;
    std::int64_t signIsNewTime = -1;
    bool isNew = true;
    int interstitialShowNum = 0;
    int bannerShowNum = 0;
    int videoShowNum = 0;
    engine::OrderedMap<int, int> lvStartNum;
    engine::OrderedMap<std::string, int> totalUsePropNum;
    engine::OrderedMap<std::string, int> maxLevelUsePropNum;
    engine::OrderedMap<std::string, int> commodityNum;
    int maxLevelShowNum = 0;
    int payNum = 0;
    float payMoney = 0;
};

class ThinkingDB : public ThinkingBase {
public:
    // Reading these brings them up to date, and saves them.
    bool IsFristJoin() override;
    const std::string& Version() override;
    std::int64_t SignIsNewTime() override;
    bool IsNew() override;

    // The game time at its first read in this run.
    std::int64_t startAppTime();
    // 0 on the player's first calendar day, 1 on the second.
    int Creation_Days();

    // Rosters as "id:value|id:value". The owned heroes with their levels for "lv", else with their cards.
    std::string returnHeroStr(std::string_view typeStr) const;
    // Each slot of the lineup with its hero's level.
    std::string returnFightHeroStr() const;
    // The three kinds of key with their amounts.
    std::string returnKeyStr() const;

protected:
    void fields(FieldList& f) override;

private:
    std::int64_t endOfFirstDay();

    std::int64_t m_startAppTime = -1;
};

}  // namespace game
