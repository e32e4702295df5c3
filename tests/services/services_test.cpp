/*
 * Builds the running game that the service tests share, and gives them ways to drive it and to see
 * what it did. The constructor writes tables and a tip screen into a temporary folder, launches a
 * host that reads from it, and loads a player. Tests then move time on with frames() or seconds()
 * and send shell messages with tell(). Analytics events gather in records through a listener set
 * at launch, where takeEvents() and lastEvent() find them. launch() can be called again for a
 * fresh host, and loadPlayer() has to follow a launch.
 */
#include "services/services_test.h"

#include <ranges>

#include "boot/scene_manager.h"
#include "boot/show_arg.h"
#include "config/config_manager.h"
#include "core/language_manager.h"
#include "core/time_thread.h"
#include "data/center/data_manager.h"
#include "data/db.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_store.h"
#include "engine/assets/template.h"
#include "engine/platform/analytics.h"
#include "engine/scene/component_registry.h"
#include "services/advertising_proxy.h"
#include "services/aw_sdk.h"
#include "services/think_event.h"
#include "ui/framework/ui_base.h"

namespace game {
namespace {

// Each text becomes Csv/<name>.csv in the temporary folder. Tests rely on these values: the
// purchase tests expect the price 4.99 and the name Pouch for gems.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"PayConfig", "7,4.99,Pouch,Gems,gems,\n8,0.99,Heap,Coins,coins,\n"},
    {"CommonCDConfig",
     "1,once,0,0,0,1,True,,onceADay\n2,slow,0,0,300,0,False,,slowly\n4,banner,0,0,0,0,False,,footer\n"
     "5,late,0,0,0,1,False,LevelOpen|>=|3,later\n"},
    {"PassConfig", "6,,2,3/1/2026 00:00:00,20\n"},
    {"MainBoxConfig", "11,1,5,mat=1_150|mat=21_1\n"},
};

// Takes the place of the tip screen and, instead of drawing, notes the key it was shown with. The
// list lives in a global and not in the screen, so tips() can read it without finding an instance.
struct TipScreen : UIBase {
    bool OnShow(const ShowArg& obj) override {
        global<Shown>().keys.push_back(*obj.as<std::string>());
        return true;
    }

    struct Shown {
        std::vector<std::string> keys;
    };
};

}  // namespace

ServicesTest::ServicesTest() {
    for (const auto& [name, rows] : kTables) content.write(fmt::format("Csv/{}.csv", name), rows);
    // The same screen is written under both paths, so a tip is noted whichever of them it is
    // loaded from.
    for (const char* screen : {"UI/UICommon/UITips.prefab", "UIPrefab/UITips.prefab"}) {
        content.write(screen, R"(<object name="Tips"><TipScreen UILayer="Tip"/></object>)");
    }
    launch();
    loadPlayer();
}

// emplace destroys a former host before it builds the new one, so a test may launch again, for
// instance to name a server. The seed and the date are fixed to make runs repeatable.
void ServicesTest::launch(const std::string& server) {
    host.emplace(GameHost::Options{.seed = 1, .date = DateTime(2026, 3, 10, 9), .server = server, .firstScene = ""});
    errors.listen();
    assets().store().addFolder(content.path());
    // The prefabs written by the constructor name TipScreen, so the type must be registered before
    // one of them is instantiated.
    registerComponents<TipScreen>();
    analytics().onRecord.add([this](const Json& record) { records.push_back(record); });
    instantiate("Scenes/hub");
    SceneManager::Instance().useScene(*world().addScene(kMainScene));
    TimeThread::Instance().starTime();
    ThinkEvent::startSdk();
    AdvertisingProxy::Initialize();
    // Drops the events that start-up itself sent, so that tests count just their own.
    records.clear();
}

void ServicesTest::loadPlayer() {
    LanguageManager::Instance().Init();
    DB::Init();
    DataManager::I().LoadLocalData();
    ConfigManager::Instance().LoadAllConfigs();
    // The references are built from the loaded tables, so this has to come after LoadAllConfigs().
    ConfigManager::Instance().BuildRefs();
    DB::initMatData();
    awSdk::Instance().initSdk();
    // Gives the login work begun by initSdk() two frames to run, so that its events fall before
    // the clearing and not into the test.
    frames(2);
    records.clear();
}

void ServicesTest::frames(int count) {
    for (int frame = 0; frame < count; ++frame) host->engine().frame();
}

void ServicesTest::seconds(int count) {
    // Time passes in quarters: seconds(3) runs 12 frames of 0.25.
    for (int frame = 0; frame < count * 4; ++frame) host->engine().frame(0.25);
}

int ServicesTest::timesCalled(std::string_view shellMethod) {
    return static_cast<int>(std::ranges::count(shell().calls(), shellMethod, &Shell::Call::method));
}

void ServicesTest::tell(const std::string& object, const std::string& method, const std::string& text) {
    // A posted message waits in the bridge until a frame runs, hence the frame right after it.
    bridge().post(object, method, text);
    frames();
}

const std::vector<std::string>& ServicesTest::tips() {
    return global<TipScreen::Shown>().keys;
}

std::vector<std::string> ServicesTest::takeEvents() {
    std::vector<std::string> names;
    // The exchange leaves records empty, so the next call starts afresh. Records without an
    // "event" field are dropped along with the rest, and lastEvent() can't find anything that was
    // taken here.
    for (const Json& record : std::exchange(records, {})) {
        if (const Json* name = record.find("event")) names.push_back(name->asString());
    }
    return names;
}

// Searches from the newest back and leaves the records in place, so it can be asked repeatedly. If
// no event has that name, it fails the test instead of giving an empty result.
Json ServicesTest::lastEvent(std::string_view name) const {
    for (const Json& record : records | std::views::reverse) {
        if (record.contains("event") && record.at("event").asString() == name) return record.at("properties");
    }
    fail("no event {} was sent", name);
}

}  // namespace game
