/*
 * Reports changes in the player's holdings, ad displays and shop purchases to analytics.
 * checkReduce walks a list of changes and reportEntry routes each one to the gain or use function
 * of its material, which sends the event and then refreshes the matching user property. The
 * balances in those events are read at the moment of the call, and nothing here books a change, so
 * callers must have updated the player's data first. Running totals of used items, purchases and
 * payments live in ThinkingDB and are raised before the event that goes with them is sent.
 */
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/ids.h"
#include "core/sound_controller.h"
#include "data/db.h"
#include "services/attribution_send.h"
#include "services/think_send.h"
#include "services/think_values.h"

namespace game::ThinkSend {

using namespace think;

namespace {

// The type is the second piece of the material's name: "a_card_3" gives "card". A name without an
// underscore has only one piece, so the row's Find serves instead.
std::string itemTypeOf(int materialId) {
    const Row<MaterialConfig> row = GetConfig<MaterialConfigTable>()->GetRowData(materialId);
    const std::vector<std::string> parts = split(row->MatName, '_');
    return parts.size() > 1 ? parts[1] : row->Find;
}

// An amount of 0 counts as a use.
void reportEntry(const reduceArg& entry, std::string_view reason) {
    const bool gain = entry.count > 0;
    switch (entry.id) {
        // The conditional picks one of two functions with the same parameters and then calls it. A
        // gold entry of -5 becomes Coins_Use(reason, -5), so the use functions receive the amount
        // with its sign.
        case MaterialId::Diamond: return (gain ? Diamond_Get : Diamond_Use)(reason, entry.count);
        case MaterialId::Energy: return (gain ? Energy_Get : Energy_Use)(reason, entry.count);
        case MaterialId::Gold: return (gain ? Coins_Get : Coins_Use)(reason, entry.count);
        // All other materials share the two item events, which need the item's type and id as
        // well, because the event name doesn't tell which material it was.
        default: return (gain ? Item_Get : Item_Remove)(itemTypeOf(entry.id), entry.id, reason, entry.count);
    }
}

// Both properties are sent again after each item event, whichever item it was about.
void reportItemHoldings() {
    setUserProperty("HeroCards", DB::Thinking().returnHeroStr("card"));
    setUserProperty("KeyNum", DB::Thinking().returnKeyStr());
}

int saturated(Decimal count) {
    // The cap is applied while the number is still a Decimal, since an int couldn't hold the
    // larger value: 3,000,000,000 becomes 2,147,483,647.
    return std::min(count, Decimal(INT32_MAX)).toInt();
}

// Gives the new total.
int addToTally(DBDictionary<std::string, int>& tally, std::string_view key, int amount) {
    const std::string name(key);
    // The sum is made in Decimal so that a tally near the limit stops there instead of
    // overflowing: 2,147,483,640 plus 10 is stored as 2,147,483,647.
    const int total = saturated(Decimal(tally.valueOr(name)) + amount);
    tally.Set(name, total);
    return total;
}

// Goes through the pay table until a row's id, translated by payId, equals the product's id; the
// first match wins. The empty optional lets the caller tell an unknown product from one with a
// price of 0.
std::optional<float> priceOf(std::string_view productId) {
    for (const auto& [id, row] : GetConfig<PayConfigTable>()->Rows) {
        if (ConfigManager::Instance().PayRef->payId(id) == productId) return row->ShowMoney;
    }
    return std::nullopt;
}

}  // namespace

// The type is passed on as the reason in each event. An energy entry is reported only if its kind
// is "mat", in upper or lower case; a skipped entry doesn't refresh the super properties either.
void checkReduce(const ReduceList& newRe, std::string_view type) {
    for (const reduceArg& entry : newRe) {
        // Energy's timers share its id.
        if (entry.id == MaterialId::Energy && !equalsIgnoreCase(entry.kind, "mat")) continue;
        reportEntry(entry, type);
        UpdateSuperProperties();
    }
}

void Item_Get(std::string_view itemType, int itemId, std::string_view type, Decimal count) {
    send("Item_Get", {{"ItemType", itemType}, {"ItemID", itemId}, {"Type", type}, {"ItemNum", count}}, "获得物品");
    reportItemHoldings();
}

void Item_Remove(std::string_view itemType, int itemId, std::string_view type, Decimal count) {
    // The count may arrive negative, as it does from checkReduce. The tally and the event both get
    // its size without the sign, so -3 is counted and sent as 3.
    const int used = saturated(count.abs());
    addToTally(DB::Thinking().TotalUsePropNum, itemType, used);
    send("Item_Remove", {{"ItemType", itemType}, {"ItemID", itemId}, {"Type", type}, {"ItemNum", used}},
         "使用道具物品");
    reportItemHoldings();
    // The reason becomes part of the event's name: "shop" gives "Item_Remove_shop". Each new
    // reason passed in therefore creates another attribution event name.
    AttributionSend::Instance().sendAttributionEvent(fmt::format("Item_Remove_{}", type), "1");
    AttributionSend::Instance().sendUseItem(itemType);
}

void Coins_Get(std::string_view itemType, Decimal count) {
    // The sound belongs to the report, so a list with two coin gains asks for it twice.
    soundController::Instance().PlayEffect("Sound/Sound_Coins.mp3", false);
    // CoinNum is the balance as it stands now, without count being added to it.
    send("Coins_Get", {{"Type", itemType}, {"count", count}, {"CoinNum", held("coin")}}, "获得金币");
    setUserProperty("Money", held("coin"));
}

void Coins_Use(std::string_view itemType, Decimal count) {
    send("Coins_Use", {{"Type", itemType}, {"count", count}, {"CoinNum", held("coin")}}, "消耗金币");
    setUserProperty("Money", held("coin"));
}

void Energy_Get(std::string_view itemType, Decimal count) {
    send("Energy_Get", {{"Type", itemType}, {"count", count}}, "获得体力时");
    setUserProperty("Energy", held("hp"));
}

void Energy_Use(std::string_view itemType, Decimal count) {
    // Unlike a gain, a use also tells how much energy is left and where the player stands in the
    // levels.
    send("Energy_Use",
         {{"Type", itemType},
          {"count", count},
          {"ChapterWave", DB::User().UseSmallLv()},
          {"Remaining_energy", held("hp")}},
         "减少体力");
    setUserProperty("Energy", held("hp"));
}

void Diamond_Get(std::string_view itemType, Decimal count) {
    send("Diamond_Get", {{"Type", itemType}, {"count", count}, {"DiamondNum", held("gem")}}, "增加钻石时");
    setUserProperty("Diamond", held("gem"));
}

void Diamond_Use(std::string_view itemType, Decimal count) {
    send("Diamond_Use", {{"Type", itemType}, {"count", count}, {"CoinNum", held("coin")}}, "消耗砖石");
    setUserProperty("Diamond", held("gem"));
}

// The kind of ad only chooses which display counter goes out as Ad_RV_Num; it isn't sent itself. A
// kind other than these three still gives an event, but without that property. The caller chooses
// the event's name through sendStr.
void videoSend(std::string_view adKind, std::string_view sendStr, std::string_view AdsType,
               std::string_view chineseStr) {
    const ThinkingDB& counters = DB::Thinking();
    Properties properties{{"AdsType", AdsType}, {"Level_ID", DB::User().MaxLv()}};
    if (adKind == "video") properties.emplace_back("Ad_RV_Num", counters.VideoShowNum());
    if (adKind == "interstitial") properties.emplace_back("Ad_RV_Num", counters.InterstitialShowNum());
    if (adKind == "banner") properties.emplace_back("Ad_RV_Num", counters.BannerShowNum());
    send(sendStr, std::move(properties), chineseStr);
    logInfo("videoSend{} properties  AdsShowType{}", sendStr, AdsType);
}

void Ads_Interstitial(std::string_view itemType) {
    send("Ads_Interstitial", {{"AdsShowType", itemType}, {"Ad_Num", DB::Thinking().InterstitialShowNum()}},
         "插屏广告展示成功");
}

void Ads_Banner() {
    send("Ads_Banner", {{"Times", DB::Thinking().BannerShowNum()}}, "Banner广告展示成功");
}

void Shoping_Commodity_Click(std::string_view Commodity_ID) {
    send("Shoping_Commodity_Click", {{"Commodity_ID", Commodity_ID}, {"Commodity_State", "Normal"}},
         "点击商品购买按钮");
}

void Shoping_Commodity_Buy(std::string_view Commodity_ID) {
    send("Shoping_Commodity_Buy", {{"Commodity_ID", Commodity_ID}, {"Commodity_State", "Normal"}}, "跳转到支付界面时");
}

void Shoping_Commodity_Paid(std::string_view Commodity_ID, std::string_view Dill_ID) {
    // A product that isn't in the pay table leaves the saved payment totals as they are. The event
    // is still sent, with a pay_money of 0.
    const std::optional<float> price = priceOf(Commodity_ID);
    if (price) {
        ThinkingDB& counters = DB::Thinking();
        counters.setPayMoney(counters.PayMoney() + *price);
        counters.setPayNum(counters.PayNum() + 1);
    }
    send("Shoping_Commodity_Paid",
         {{"Commodity_ID", Commodity_ID}, {"Dill_ID", Dill_ID}, {"pay_money", price.value_or(0)}},
         "商店支付拉起并完成支付扣款");
    ThinkEvent::UesrAdd("PayNum", 1);
    ThinkEvent::UesrAdd("PayMoney", price.value_or(0));
}

void Shoping_Commodity_Reward(std::string_view Commodity_ID, const ReduceList& award) {
    // The tally is raised first so that BuyNum includes this purchase: after two earlier ones it
    // is 3. It rises by 1 per call, however many items the award holds.
    const int purchases = addToTally(DB::Thinking().CommodityNum, Commodity_ID, 1);
    send("Shoping_Commodity_Reward",
         {{"Commodity_ID", Commodity_ID}, {"BuyNum", purchases}, {"CommodityItem", itemList(award)}}, "获得购买物品");
}

}  // namespace game::ThinkSend
