/*
 * Starts a whole game inside the test process, on a temporary content folder filled with small
 * tables and screens. The constructor writes that content and calls launch(), which builds the
 * host and brings the services, models and tables up in order. relaunch() throws the host away and
 * launches again on the same save folder, so only what was saved comes back. pass() and frames()
 * move the running game forward, while the remaining helpers apply rewards and read back settings,
 * pop-ups and analytics.
 */
#include "data/player_data_test.h"

#include "boot/scene_manager.h"
#include "boot/show_arg.h"
#include "config/config_manager.h"
#include "core/language_manager.h"
#include "core/time_thread.h"
#include "data/center/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_store.h"
#include "engine/assets/template.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/scene/component_registry.h"
#include "services/advertising_proxy.h"
#include "services/aw_sdk.h"
#include "services/iap_bridge.h"
#include "services/think_event.h"
#include "ui/framework/ui_base.h"

namespace game {
namespace {

// Rows without a header line, keyed by table name. The tests' expected numbers depend on them:
// material 1 starts at 200, so a claim of 832 coins must leave 1032.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"MaterialConfig",
     "1,1,,coin,,,,,mat+200,,0,\n2,1,,oldCoin,,,,,,,0,\n3,3,,hp,480_1,,,,mat+20_matcd+0,,30,\n"
     "4,4,,gem,,,,,mat+30,mat+20,0,1.2.3\n5,5,,playerLvExp,,,,,,,0,\n21,21,,key1,,,,,,,5,\n31,31,,anyCard,,,,,,,0,\n"
     "10000,10000,,passPoints,,,,,,,0,\n"},
    {"PayConfig", "7,4.99,Gems,Gems,gems_7,\n8,0.99,Coins,Coins,coins_8,\n"},
    {"CommonCDConfig",
     "1,offlineQueicMat,0,0,0,3,True,,\n2,slow,0,0,300,0,False,,\n3,flash,600,3600,0,1,False,,\n"
     "5,late,0,0,0,1,False,LevelOpen|>=|3,\n"},
    {"UnLockConfig", "8,LevelOpen|>=|2,False,False,,,0,0\n"},
    {"TaskTypeConfig", "1,video,,,\n2,getCurrency,,,\n3,heroDamage,,,\n"},
    {"TaskDesConfig", "1,0,2,0,1,100,10,\n2,1,1,0,,1,10,\n3,1,3,0,,500,10,\n"},
    // Three slots draw from a group of two.
    {"TaskConfig", "1,1,1,,False\n2,1,0,1,False\n3,1,0,1,True\n4,1,0,1,False\n"},
    // Ten days lie between the two seasons.
    {"PassConfig", "1,,1,3/1/2026 00:00:00,20\n2,,2,3/31/2026 00:00:00,10\n"},
    {"PassRewardConfig1", "0,0,False,,,,,\n1,0,False,,,,,\n2,0,False,,,,,\n"},
    {"PassRewardConfig2", "0,0,False,,,,,\n1,0,False,,,,,\n"},
    {"GiftConfig",
     "1,1,,,,,2,600,2,False,,False,False\n2,1,,,,,-1,-1,1,False,,False,False\n"
     "11,11,,,,,0,-1,1,False,,False,False\n"},
    {"FundConfig", "2,,,,,,\n5,,,,,,\n9,,,,,,\n"},
    {"offlineReward", "1,100,3,21:10,,\n2,600,0,31:10,,\n"},
    {"GamePlayConst",
     "DefaultHeroIds,101|102,\nOfflineUnlock,1,\nOfflineUnlockAward,2,\nOfflineTimeCycle,10,\nOfflineTimeMax,48,\n"
     "OfflineFastItemCost,mat=4_-1|mat=4_-2|mat=4_-3,\n"},
};

struct PopUps {
    std::vector<std::string> shown;
};

// Stands in for the tip and task screens and notes what they were asked to show. A task is noted
// by id; any other argument must be a string, so a screen opened with another type needs its own
// branch here.
struct NotingScreen : UIBase {
    bool OnShow(const ShowArg& obj) override {
        const auto* task = obj.as<Record<taskArg>>();
        global<PopUps>().shown.push_back(task ? fmt::format("task {}", (*task)->id) : *obj.as<std::string>());
        return true;
    }
};

}  // namespace

PlayerDataTest::PlayerDataTest() {
    for (const auto& [name, rows] : kTables) {
        std::string text = rows;
        if (std::string_view(name) == "MaterialConfig") {
            // Each hero card is a material with the hero's own id, so "mat=107_1" hands out the
            // card of hero 107.
            for (int hero = 101; hero <= 109; ++hero) text += fmt::format("{0},{0},,heroCard,,,,,,,0,\n", hero);
        }
        content.write(fmt::format("Csv/{}.csv", name), text);
    }
    for (const char* screen : {"UI/UICommon/UITips.prefab", "UI/UITask/UITaskPop.prefab"}) {
        content.write(screen, R"(<object name="Screen"><NotingScreen UILayer="Tip"/></object>)");
    }
    // Comes last because launch() loads the tables and screens written above.
    launch(DateTime(2026, 3, 10, 12));
}

// Repeats the full start-up for each host. The save and content folders belong to the fixture and
// outlive it, and the fixed seed keeps random draws repeatable.
void PlayerDataTest::launch(DateTime date) {
    GameHost::Options options;
    options.saveFolder = save.path();
    options.seed = 1;
    options.date = date;
    options.firstScene = "";
    host.emplace(options);
    errors.listen();
    appInfo().version = appVersion;
    assets().store().addFolder(content.path());
    // The screen prefabs name this component, so it has to be registered before one of them is
    // opened.
    registerComponents<NotingScreen>();
    // Records go into the fixture and not the host, so timesSent() counts over all launches of a
    // test.
    analytics().onRecord.add([this](const Json& record) { analyticsRecords.push_back(record.dump()); });

    instantiate("Scenes/hub");
    SceneManager::Instance().useScene(*world().addScene(kMainScene));
    TimeThread::Instance().starTime();
    ThinkEvent::startSdk();
    awSdk::Instance().initSdk();
    AdvertisingProxy::Initialize();
    LanguageManager::Instance().Init();
    DB::Init();
    DataManager::I().LoadLocalData();
    ConfigManager::Instance().LoadAllConfigs();
    ConfigManager::Instance().BuildRefs();
    // Needs both the loaded save and the tables: starting amounts come from the material rows,
    // while amounts already held must survive a relaunch.
    DB::initMatData();
    IAPBridge::InitIAP("GoogleIAP", "");
    frames(2);
}

// The new date is worked out while the old game still exists, because it is relative to that
// game's clock. A negative value turns the clock back.
void PlayerDataTest::relaunch(std::int64_t secondsLater) {
    frames(1);
    const DateTime date = DateTime::fromUnixSeconds(now() + secondsLater);
    host->skipQuitNotice();
    host.reset();
    launch(date);
}

// Skips most of the time in one jump and plays roughly the last two seconds in quarter-second
// frames, so timers fire in a running game. For pass(600) the jump is 598 seconds. The end is
// fixed before the first frame, so that frame counts towards the wait. Use it for waits longer
// than two seconds.
void PlayerDataTest::pass(int seconds) {
    const std::int64_t end = now() + seconds;
    frames(1);
    host->away(seconds - 2);
    while (now() < end) host->engine().frame(0.25);
}

void PlayerDataTest::frames(int count) {
    for (int frame = 0; frame < count; ++frame) host->engine().frame();
}

// The game's clock in seconds, which may differ from the device's.
std::int64_t PlayerDataTest::now() {
    return TimeThread::Instance().crr_Time;
}

// Takes a list such as "mat=1_60|mat=1_-50", in which a negative amount is spent.
reduceResultArg PlayerDataTest::apply(std::string_view list) {
    return CommonTools::reduce(CommonTools::splitReduce(list), true, "test");
}

std::string PlayerDataTest::stored(std::string_view key) {
    // The fallback text tells a missing key from one that holds an empty string.
    return settings().getString(key, "nothing");
}

const std::vector<std::string>& PlayerDataTest::popUps() {
    return global<PopUps>().shown;
}

int PlayerDataTest::timesSent(std::string_view analyticsEvent) const {
    // The quotes make the name match as a whole JSON string, so a longer event name that contains
    // it is not counted. A record counts once however often the name occurs in it.
    const std::string quoted = fmt::format("\"{}\"", analyticsEvent);
    return std::ranges::count_if(analyticsRecords, [&](const auto& record) { return contains(record, quoted); });
}

}  // namespace game
