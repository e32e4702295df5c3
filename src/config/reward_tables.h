#pragma once

// The tables of what the player earns outside a battle: player levels, the season pass, chests and idle rewards.

#include <string>
#include <string_view>
#include <vector>

#include "config/reward_cells.h"
#include "config/row_table.h"

namespace game {

// One player level.
struct PlayerExpConfig {
    static constexpr std::string_view kName = "PlayerExpConfig";

    int Id = 0;
    int Exp = 0;           // needed to leave it
    TransReduce AwardKey;  // the reward for leaving it

    void fields(auto& f) {
        f("Id", Id);
        f("Exp", Exp);
        f("AwardKey", AwardKey);
    }
};
using PlayerExpConfigTable = RowTable<PlayerExpConfig>;

// One season of the pass.
struct PassConfig {
    static constexpr std::string_view kName = "PassConfig";

    int Id = 0;
    std::string Name;
    int UsePassConfig = 0;  // the number of its reward file
    std::string OpenTime;   // an en-US date
    int DurationTime = 0;   // days

    void fields(auto& f) {
        f("Id", Id);
        f("Name", Name);
        f("UsePassConfig", UsePassConfig);
        f("OpenTime", OpenTime);
        f("DurationTime", DurationTime);
    }
};
using PassConfigTable = RowTable<PassConfig>;

// One level of the pass. Every reward set has a file of these, loaded for the running season.
struct PassRewardConfig {
    static constexpr std::string_view kName = "PassRewardConfig";

    int Id = 0;                   // from 0
    int ObjIndex = 0;             // the list's layout for this row
    bool NeedShowReward = false;  // previewed as the next big reward
    TransReduce UnLockRes;        // the points needed to leave it, as a cost
    std::string AwardImg;
    TransReduce Award;
    std::string AwardVipImg;
    TransReduce AwardVip;

    void fields(auto& f) {
        f("Id", Id);
        f("ObjIndex", ObjIndex);
        f("NeedShowReward", NeedShowReward);
        f("UnLockRes", UnLockRes);
        f("AwardImg", AwardImg);
        f("Award", Award);
        f("AwardVipImg", AwardVipImg);
        f("AwardVip", AwardVip);
    }
};
using PassRewardConfigTable = RowTable<PassRewardConfig>;

// A chapter chest of the home screen.
struct MainBoxConfig {
    static constexpr std::string_view kName = "MainBoxConfig";

    int Id = 0;
    int ChapterId = 0;
    int Day = 0;  // the round to reach; above 9999, the whole chapter
    TransReduce Items;

    void fields(auto& f) {
        f("Id", Id);
        f("ChapterId", ChapterId);
        f("Day", Day);
        f("Items", Items);
    }
};
using MainBoxConfigTable = RowTable<MainBoxConfig>;

// A chest on sale in the shop.
struct StoreDrawCardsConfig {
    static constexpr std::string_view kName = "StoreDrawCardsConfig";

    int Id = 0;
    std::string Name;
    int UnlockChapter = 0;
    std::string PreCost;  // tried first
    std::string Cost;     // paid when PreCost cannot be
    IntMap ChapterBox;
    TransReduce Exp;  // chest experience for opening it
    IntMap LvBox;     // chest level -> DrawCardsConfig id

    void fields(auto& f) {
        f("Id", Id);
        f("Name", Name);
        f("UnlockChapter", UnlockChapter);
        f("PreCost", PreCost);
        f("Cost", Cost);
        f("ChapterBox", ChapterBox);
        f("Exp", Exp);
        f("LvBox", LvBox);
    }
};
using StoreDrawCardsConfigTable = RowTable<StoreDrawCardsConfig>;

// The contents of a chest.
struct DrawCardsConfig {
    static constexpr std::string_view kName = "DrawCardsConfig";

    int Id = 0;
    std::string Name;
    std::string Desc;
    int Icon = 0;  // the number of its picture
    TransReduce FixReward;
    TransReduce ShowReward;  // the preview
    std::string DrawPool;    // pool:cards:heroes:spread, joined by "|"
    std::string DrawRandomPool;
    int DisableLock = 0;  // above 0 skips locked heroes
    int DisableMax = 0;   // above 0 skips heroes at their top level
    int UseDynamic = 0;
    int DisabledNotHas = 0;  // above 0 skips the heroes that the player *does* own

    void fields(auto& f) {
        f("Id", Id);
        f("Name", Name);
        f("Desc", Desc);
        f("Icon", Icon);
        f("FixReward", FixReward);
        f("ShowReward", ShowReward);
        f("DrawPool", DrawPool);
        f("DrawRandomPool", DrawRandomPool);
        f("DisableLock", DisableLock);
        f("DisableMax", DisableMax);
        f("UseDynamic", UseDynamic);
        f("DisabledNotHas", DisabledNotHas);
    }
};
using DrawCardsConfigTable = RowTable<DrawCardsConfig>;

// One chest level.
struct StoreDrawCardLvConfig {
    static constexpr std::string_view kName = "StoreDrawCardLvConfig";

    int Id = 0;
    int Exp = 0;  // needed to leave it

    void fields(auto& f) {
        f("Id", Id);
        f("Exp", Exp);
    }
};
using StoreDrawCardLvConfigTable = RowTable<StoreDrawCardLvConfig>;

// The idle rewards of a player whose best chapter is Id.
struct offlineReward {
    static constexpr std::string_view kName = "offlineReward";

    int Id = 0;
    int Gold = 0;      // per hour
    int Exp = 0;       // per hour
    std::string Pool;  // material:weight, joined by "|"; one draw per cycle
    std::string NumRange;
    std::string FastPool;  // the reward list of a quick claim

    void fields(auto& f) {
        f("Id", Id);
        f("Gold", Gold);
        f("Exp", Exp);
        f("Pool", Pool);
        f("NumRange", NumRange);
        f("FastPool", FastPool);
    }
};
using offlineRewardTable = RowTable<offlineReward>;

}  // namespace game
