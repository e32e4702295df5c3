#pragma once

// The tables of what the player holds and buys: materials, products, usage limits, the shop and the offers. Columns
// that hold a cost or reward list as text are parsed by their readers.

#include <string>
#include <string_view>
#include <vector>

#include "config/cells.h"
#include "config/reward_cells.h"
#include "config/row_table.h"

namespace game {

// A material or currency.
struct MaterialConfig {
    static constexpr std::string_view kName = "MaterialConfig";

    int Id = 0;
    int LinkId = 0;  // the row whose holding this one shares; usually itself
    std::string Pic;
    std::string Find;            // the tag by which the code finds it, such as "coin"
    TransArrayInt AutoAdd;       // regeneration: seconds per step, amount per step
    std::string MatName;         // analytics name
    std::string MatShowName;     // text key
    std::string Des;             // shown as it stands
    std::string InitNum;         // the starting grant, a formula such as mat+100
    std::string VersionInitNum;  // a formula granted once, in version WhichV
    int MaxNum = 0;              // 0 for no cap
    TransVersion WhichV;

    void fields(auto& f) {
        f("Id", Id);
        f("LinkId", LinkId);
        f("Pic", Pic);
        f("Find", Find);
        f("AutoAdd", AutoAdd);
        f("MatName", MatName);
        f("MatShowName", MatShowName);
        f("Des", Des);
        f("InitNum", InitNum);
        f("VersionInitNum", VersionInitNum);
        f("MaxNum", MaxNum);
        f("WhichV", WhichV);
    }

    // Throws, naming the column, for a cell that reads well but can never be used.
    void checkCells() const {
        checkGrantFormula("InitNum", InitNum);
        checkGrantFormula("VersionInitNum", VersionInitNum);
    }
};
using MaterialConfigTable = RowTable<MaterialConfig>;

// A product of the store.
struct PayConfig {
    static constexpr std::string_view kName = "PayConfig";

    int Id = 0;
    float ShowMoney = 0;
    std::string MatName;    // the goods' name in the purchase request
    std::string Des;        // analytics event type
    std::string AndroidId;  // the store's product id
    std::string Iosid;

    void fields(auto& f) {
        f("Id", Id);
        f("ShowMoney", ShowMoney);
        f("MatName", MatName);
        f("Des", Des);
        f("AndroidId", AndroidId);
        f("Iosid", Iosid);
    }
};
using PayConfigTable = RowTable<PayConfig>;

// An advertisement item.
struct AdConfig {
    static constexpr std::string_view kName = "AdConfig";

    int Id = 0;
    std::string Pic;
    std::string Find;
    std::string MatName;
    std::string Des;
    int MaxNum = 0;

    void fields(auto& f) {
        f("Id", Id);
        f("Pic", Pic);
        f("Find", Find);
        f("MatName", MatName);
        f("Des", Des);
        f("MaxNum", MaxNum);
    }
};
using AdConfigTable = RowTable<AdConfig>;

// The usage limit and cooldown of one feature. Times are in seconds, 0 for none.
struct CommonCDConfig {
    static constexpr std::string_view kName = "CommonCDConfig";

    int Id = 0;
    std::string OneIndex;  // the feature's key
    int ShowTime = 0;
    int HideTime = 0;
    int Cd = 0;
    int Count = 0;       // uses per period; 0 for unlimited
    bool CanRe = false;  // the uses come back at midnight UTC
    unLockParse UnLockCondition;
    std::string ThinkEvent;  // the advertisement's placement name

    void fields(auto& f) {
        f("Id", Id);
        f("OneIndex", OneIndex);
        f("ShowTime", ShowTime);
        f("HideTime", HideTime);
        f("Cd", Cd);
        f("Count", Count);
        f("CanRe", CanRe);
        f("UnLockCondition", UnLockCondition);
        f("ThinkEvent", ThinkEvent);
    }
};
using CommonCDConfigTable = RowTable<CommonCDConfig>;

// One entry of the shop.
struct ShopConfig {
    static constexpr std::string_view kName = "ShopConfig";

    int Id = 0;
    std::string AdType;
    std::string LogType;
    std::string Pay;       // cost list
    std::string OneIndex;  // its CommonCDConfig key; empty for unlimited
    std::string ShowImg;
    StringList Award;  // reward lists, offered in turn as the uses run down

    void fields(auto& f) {
        f("Id", Id);
        f("AdType", AdType);
        f("LogType", LogType);
        f("Pay", Pay);
        f("OneIndex", OneIndex);
        f("ShowImg", ShowImg);
        f("Award", Award);
    }
};
using ShopConfigTable = RowTable<ShopConfig>;

// One pack of a chain of gifts.
struct GiftConfig {
    static constexpr std::string_view kName = "GiftConfig";

    int Id = 0;
    int GroupId = 0;  // the id of the chain's first pack
    std::string TopTitle;
    std::string LogType;
    std::string GoodsTitle;
    std::string Award;
    int NextId = 0;    // -1 ends the chain
    int ShowTime = 0;  // seconds on offer; -1 for no limit
    int BuyNum = 0;
    bool CanLoop = false;
    std::string Pay;
    bool CanShowNextUI = false;
    bool CanShowUIMain = false;

    void fields(auto& f) {
        f("Id", Id);
        f("GroupId", GroupId);
        f("TopTitle", TopTitle);
        f("LogType", LogType);
        f("GoodsTitle", GoodsTitle);
        f("Award", Award);
        f("NextId", NextId);
        f("ShowTime", ShowTime);
        f("BuyNum", BuyNum);
        f("CanLoop", CanLoop);
        f("Pay", Pay);
        f("CanShowNextUI", CanShowNextUI);
        f("CanShowUIMain", CanShowUIMain);
    }
};
using GiftConfigTable = RowTable<GiftConfig>;

// One tab of the first-purchase offer, with the rewards of its three days.
struct firstPay {
    static constexpr std::string_view kName = "firstPay";

    int Id = 0;
    std::string Buyid;  // cost list
    std::string FirstDay;
    std::string SercondDay;
    std::string ThreeDay;

    void fields(auto& f) {
        f("Id", Id);
        f("Buyid", Buyid);
        f("FirstDay", FirstDay);
        f("SercondDay", SercondDay);
        f("ThreeDay", ThreeDay);
    }
};
using firstPayTable = RowTable<firstPay>;

// One step of the growth fund: a free track and two paid ones.
struct FundConfig {
    static constexpr std::string_view kName = "FundConfig";

    int Id = 0;  // the player level that opens it
    std::string Award1Img;
    TransReduce Award1;
    std::string Award2Img;
    TransReduce Award2;
    std::string Award3Img;
    TransReduce Award3;

    void fields(auto& f) {
        f("Id", Id);
        f("Award1Img", Award1Img);
        f("Award1", Award1);
        f("Award2Img", Award2Img);
        f("Award2", Award2);
        f("Award3Img", Award3Img);
        f("Award3", Award3);
    }
};
using FundConfigTable = RowTable<FundConfig>;

}  // namespace game
