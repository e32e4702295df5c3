/*
 * Sends events and user properties to the analytics service, and logs them when the settings ask
 * for it. `sendEvent` adds the common properties to the caller's own once `playerDataReady` allows
 * it, and `DynamicProp` offers the service the same set. The sending functions for events and user
 * properties work inside `guarded`, which skips them before the service has started and contains
 * their errors.
 */
#include "services/think_event.h"

#include "config/config_manager.h"
#include "data/db.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "services/sdk_config.h"
#include "services/think_values.h"

namespace game {
namespace {

// The lookups are the last of the tables to be built.
bool playerDataReady() {
    // `PayRef` therefore stands for all the tables: once it is set, the others are there too.
    return DB::exists() && ConfigManager::Instance().PayRef;
}

think::Properties commonProperties() {
    ThinkingDB& counters = DB::Thinking();
    UserDB& user = DB::User();
    // Reads the player's data afresh on each call, so it may be called only after
    // `playerDataReady`. With version 1.2.0 and revision 7, "NowVersion" is "1.2.0(7)" and
    // "ResVersion" the bare 7.
    return {
        {"IsNew", counters.IsNew()},
        {"User_Creation_Days", counters.Creation_Days()},
        {"User_RegisterTime", think::registerTime()},
        {"PayNum", counters.PayNum()},
        {"PayMoney", counters.PayMoney()},
        {"Level_ID", user.CurrLv()},
        {"Max_Level_ID", user.getModeMaxLv(GamePlayMethod::Round)},
        {"MaxendlessLevel", user.getModeMaxLv(GamePlayMethod::EndLessDungen)},
        {"MaxWave", user.MaxSmallLv()},
        {"HeroCards", counters.returnHeroStr("card")},
        {"HerosLevel", counters.returnHeroStr("lv")},
        {"BattleArray", counters.returnFightHeroStr()},
        {"Money", think::held("coin")},
        {"Diamond", think::held("gem")},
        {"Energy", think::held("hp")},
        {"Maxplayerlv", user.PlayerLv()},
        {"Ads_Num", counters.VideoShowNum()},
        {"ResVersion", DB::RemoteFix()},
        {"NowVersion", fmt::format("{}({})", appInfo().version, DB::RemoteFix())},
    };
}

// A fault in reporting must never stop the game's own work.
void guarded(std::string_view complaint, auto report) {
    // The check comes first, so before the start the report isn't even put together.
    if (analytics().started()) contain(complaint, report);
}

std::string shown(const Json& value) {
    // `dump` would put quotes around a string: the text New is shown as New, not "New". Other
    // kinds of value are shown as their JSON.
    return value.isString() ? value.asString() : value.dump();
}

}  // namespace

namespace ThinkEvent {

void startSdk() {
    const SDKConfig& config = SDKConfig::Instance();
    analytics().start({.appId = config.thinkId,
                       .serverUrl = config.thinkURL,
                       .mode = config.thinkMode,
                       .timeZone = config.thinkTimeZone,
                       .autoTrack = true});
}

void sendEvent(std::string_view eventName, Json proper, std::string_view Chinese) {
    guarded("sendEvent有误", [&] {
        if (playerDataReady()) {
            // The list is a temporary that lives until the loop ends, so its values can be moved
            // out. `proper` is a parameter by value, so the caller's object isn't touched.
            for (auto& [name, value] : commonProperties()) proper.set(name, std::move(value));
        }
        analytics().track(eventName, proper);
        // Logged after the call to the service, so an event whose tracking threw doesn't appear as
        // sent. An error in the logging itself is contained as well.
        DebugLog(eventName, Chinese, proper);
    });
}

void UserSet(const Json& properties, std::string_view Chinese) {
    guarded("UserSet有误", [&] {
        analytics().userSet(properties);
        DebugLog("UserSet", Chinese, properties);
    });
}

void UserSetOnce(const Json& properties) {
    guarded("UserSetOnce有误", [&] {
        analytics().userSetOnce(properties);
        DebugLog("UserSetOnce", "仅首次登录时记录", properties);
    });
}

void UesrAdd(std::string_view property, const Json& value) {
    guarded("UesrAdd有误", [&] {
        analytics().userAdd(property, value);
        // There is a single property here and no object to walk through, hence the separate log
        // function.
        DebugLogAdd(property, value);
    });
}

void TimeEvent(std::string_view eventName) {
    analytics().timeEvent(eventName);
}

void DebugLog(std::string_view tatle, std::string_view Chinese, const Json& keyValuePairs) {
    // Leaves before any text is built, so events cost no formatting while the debug log is off.
    if (!SDKConfig::Instance().isShowSDKDebug) return;
    std::string pairs;
    for (const auto& [name, value] : keyValuePairs.members()) {
        // The tags are rich text for a log view that renders them. Without them, a property Type
        // of New reads "[Type = New]  ,  ", and the separator also follows the last pair.
        pairs += fmt::format("[<b><color=yellow>{0}</color></b> = <b><color=#00FFFF>{1}</color> </b>]  ,  ", name,
                             shown(value));
    }
    logInfo("ThinkIngLog:<b><color=#FFA500>{}  [<color=#00FF00>{}</color>]  </color></b>  =>  {}", tatle, Chinese,
            pairs);
}

void DebugLogAdd(std::string_view property, const Json& value) {
    if (!SDKConfig::Instance().isShowSDKDebug) return;
    logInfo(
        "<b><color=#FFA500>UesrAdd  [<color=#00FF00>属性变化</color>]  </color></b>  =>  "
        "[<b><color=yellow>{}</color></b> = <b><color=#00FFFF>{}</color> </b>]  ,  ",
        property, shown(value));
}

}  // namespace ThinkEvent

std::optional<Json> DynamicProp::GetDynamicSuperProperties() {
    // Without the player's data there is nothing to offer, and touching `DB` this early is what
    // the check prevents.
    if (!playerDataReady()) return std::nullopt;
    // A side effect of each call: the line-up and the heroes' levels are also set on the user, not
    // just on the event being recorded.
    think::setUserProperty("BattleArray", DB::Thinking().returnFightHeroStr());
    think::setUserProperty("HerosLevel", DB::Thinking().returnHeroStr("lv"));
    return Json::object(commonProperties());
}

}  // namespace game
