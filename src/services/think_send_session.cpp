/*
 * Reports the course of a session, from login and loading through the patch check and the guide to
 * leaving. Start_Login registers the super properties, sends the login event and updates the
 * user's profile. It judges whether a new day of play has begun by the start time that
 * Start_Begin_Game saved earlier. Start_Begin_Game must therefore come after the login: if it ran
 * first, the login would compare the present with itself and count no day.
 */
#include "core/game_clock.h"
#include "data/db.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "services/think_send.h"
#include "services/think_values.h"
#include "util/time_tools.h"

namespace game::ThinkSend {

using namespace think;

void UpdateSuperProperties() {
    // Hands over the function itself and not its present values, so that they can be worked out
    // anew for later events.
    analytics().setDynamicSuperProperties(&DynamicProp::GetDynamicSuperProperties);
}

void Start_Login() {
    ThinkingDB& counters = DB::Thinking();
    const std::int64_t now = gameClock();
    // Registered before the first event below, so that the login event has them too.
    UpdateSuperProperties();
    ThinkUserSetOnce();
    // The flag has to be read before it is cleared on the next line; otherwise FirstBegin would be
    // false even on the first start.
    send("Start_Login", {{"FirstBegin", counters.IsFristJoin()}}, "打开应用");
    counters.setIsFristJoin(false);

    // These describe the player now and are overwritten at each login, unlike the values in
    // ThinkUserSetOnce.
    const Properties standing{{"NowVersion", counters.Version()},
                              {"last_game_start_time", now},
                              {"Money", held("coin")},
                              {"Energy", held("hp")},
                              {"Diamond", held("gem")},
                              {"ResVersion", DB::RemoteFix()}};
    ThinkEvent::UserSet(Json::object(standing), "");
    ThinkEvent::UesrAdd("OpenNum", 1);
    // A damaged save may hold a start that is no moment at all: the day then goes uncounted, and the login on.
    contain("the saved ThinkingDB.last_game_start_time", [&] {
        // A second login before the moment that calTomorrow gives for the saved start adds no day.
        if (now > Tools::calTomorrow(counters.Last_game_start_time(), 0)) ThinkEvent::UesrAdd("PlayDays", 1);
    });
    LoginDaily_Firstday();
}

void ThinkUserSetOnce() {
    // The analytics service keeps the first value it gets for each of these, so repeating the call
    // at later logins doesn't change them.
    analytics().userSetOnce(Json::object({
        {"LoginType", "app"},
        {"LoginTime", DateTime::utcNow().toString("yyyy-MM-dd HH:mm:ss")},
        {"Source", "Facebook"},
        {"GameVersion", DB::Thinking().Version()},
        {"PhoneModel", device().model},
        {"OSVersion", device().operatingSystem},
        {"User_RegisterTime", registerTime()},
    }));
}

void LoginDaily_Firstday() {
    send("LoginDaily_Firstday", {{"day", DB::Thinking().Creation_Days()}}, "每日首次登陆游戏");
}

void Start_Begin_Game() {
    DB::Thinking().setLast_game_start_time(gameClock());
    send("Start_Begin_Game", {}, "进入游戏场景");
}

void Sdk_login() {
    send("SDK_Login", {}, "同意隐私协议");
}

// The total comes before the step here, and both have the same type, so swapped arguments would
// compile unnoticed.
void Game_Loading_Step(std::string_view stepName, std::int64_t totalDuration, std::int64_t stepDuration) {
    send("Game_Loading_Step",
         {{"Step_Name", stepName}, {"Step_Duration", stepDuration}, {"Total_Duration", totalDuration}},
         "游戏加载中间步骤完成");
}

void Game_Loading_Finish(std::int64_t totalDuration) {
    send("Game_Loading_Finish", {{"Total_Duration", totalDuration}}, "游戏加载完成");
}

void Check_Patch(bool isSucc, std::string_view resultInfo, std::string_view currentVersion,
                 std::string_view Remote_Version, int Download_Size) {
    send("Check_Patch",
         {{"Success", isSucc},
          {"Result_Info", resultInfo},
          {"Local_Version", currentVersion},
          {"Remote_Version", Remote_Version},
          {"Download_Size", Download_Size}},
         "更新检查结果");
}

void Leave_Game(bool flg) {
    contain("离开应用这里报错,不需要管,这里已经抛出了", [flg] {
        // Called with true, this only starts the timer for the event; the later call with false
        // sends it.
        if (flg) return analytics().timeEvent("Leave_Game");
        send("Leave_Game", {{"star", 0}}, "离开应用");
    });
}

void Guide_Tap(int guideStep, std::string_view guideType) {
    send("Guide_Tap", {{"Id", guideStep}, {"Type", guideType}}, "点击引导");
}

}  // namespace game::ThinkSend
