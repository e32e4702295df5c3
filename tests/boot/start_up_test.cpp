/*
 * Starts the whole game on a temporary save folder and drives it as a player would, by frames,
 * waits and taps. Launching again on the same folder stands for a restart, which is how the tests
 * get from a new player's battle to a veteran's home. Further tests cover trips between scenes, a
 * server that is silent or absent, and a damaged save. Those that use a real loopback connection
 * pump frames until a condition holds, because the network keeps its own time.
 */
#include <fstream>

#include "boot/asset_manager.h"
#include "boot/scene_manager.h"
#include "core/static_data.h"
#include "data/db.h"
#include "desktop/game_host.h"
#include "engine/platform/analytics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "playtest/player.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "ui/framework/ui_loading.h"

namespace game {
namespace {

class StartUpTest : public testing::Test {
protected:
    void launch(const std::string& server = {}, const std::filesystem::path& folder = {}) {
        // The running host is destroyed before the next one is built, so two hosts never share the
        // save folder.
        host.reset();
        host.emplace(GameHost::Options{folder.empty() ? save.path() : folder, 1,
                                       DateTime(2025, 3, 1, 12, 0, 0, DateTimeKind::Utc), server});
        // Repeated for each launch, as the fixture's watch outlives the host it listened to.
        errors.listen();
    }

    // The first launch creates the save and sets the flag in it. The second finds the flag there
    // and goes to the home instead of the battle.
    void launchIntoTheHome() {
        launch();
        arriveIn(kGameScene);
        DB::User().setHasCrossGame(true);
        launch();
        arriveIn(kMainScene);
    }

    // Made afresh for each use, because a launch replaces the engine that a kept player would
    // refer to.
    playtest::Player player() { return playtest::Player(host->engine()); }

    // Waits until that scene is the only one, with no cover over it.
    void arriveIn(const std::string& scene) {
        const bool arrived = player().waitFor([&] {
            return SceneManager::Instance().nowUseScene() == scene && world().sceneCount() == 1 &&
                   !StaticData::Instance().BehindLoad;
        });
        // A failed ASSERT leaves only this helper, so the calling test carries on after it.
        ASSERT_TRUE(arrived) << scene;
        EXPECT_EQ(world().activeScene().name(), scene);
        EXPECT_FALSE(AssetManager::Instance().isAsync);
    }

    void travelTo(const std::string& scene) {
        SceneManager::Instance().SceneLoad(scene);
        arriveIn(scene);
    }

    // Lets the real network keep up with the frames.
    void pump(const std::function<bool()>& done) {
        pumpUntil(done, [this] { host->engine().frame(); });
    }

    TempFolder save;
    ErrorWatch errors;
    // Declared last and so destroyed first, while the error watch and the save folder still exist.
    std::optional<GameHost> host;
};

TEST_F(StartUpTest, ANewPlayerGoesThroughTheEightStepsIntoBattleAndAVeteranHome) {
    launch();
    std::string records;
    const Action<const Json&> keep = [&](const Json& record) { records += record.dump(); };
    analytics().onRecord.add(keep);
    arriveIn(kGameScene);
    // Removed before the next launch, so the records hold one start-up only, and before the
    // captured string goes out of scope.
    analytics().onRecord.remove(keep);
    // The first step ends before analytics are started.
    EXPECT_THAT(records, testing::ContainsRegex("InitSDKs.*getRemoteFixData.*InitManagers.*InitData.*LoadConfig.*"
                                                "LoadServerData.*WaitPreLoadUI"));
    launchIntoTheHome();
}

TEST_F(StartUpTest, AfterTheFirstRoundTripNothingMoreIsKept) {
    launchIntoTheHome();
    std::vector<std::pair<int, std::size_t>> kept;
    for (int trip = 0; trip < 3; ++trip) {
        travelTo(kGameScene);
        travelTo(kMainScene);
        kept.emplace_back(world().objectCount(), assets().loadedCount());
    }
    // The first trip may fill caches, so its counts are the baseline. Two more trips must not end
    // above it.
    EXPECT_LE(kept.back().first, kept.front().first);
    EXPECT_LE(kept.back().second, kept.front().second);
}

TEST_F(StartUpTest, ARequestWhileTheCoverPlaysIsIgnored) {
    launchIntoTheHome();
    const int changes = StaticData::Instance().changeSceneTime;
    SceneManager::Instance().SceneLoad(kGameScene);
    player().frames(3);
    // The request inside travelTo comes three frames after the first, while the cover plays, so
    // the call only waits for the trip under way. That single trip adds 2 to the counter and
    // leaves kMainScene as the previous scene.
    travelTo(kGameScene);
    EXPECT_EQ(StaticData::Instance().changeSceneTime, changes + 2);
    EXPECT_EQ(SceneManager::Instance().oldUseScene(), kMainScene);
}

TEST_F(StartUpTest, ALoadingScreenWipesTheClearedMarkExceptOnTheLastChapter) {
    launchIntoTheHome();
    auto& user = DB::User();
    // On chapter 2 the mark of 10000 must be gone after the reset, and on the last chapter it must
    // still stand. The 0 only means that the mark is not 10000; the value left behind is not
    // compared.
    for (const auto& [chapter, mark] : {std::pair(2, 0), std::pair(user.LevelMaxId(), 10000)}) {
        user.setMaxLv(chapter);
        user.setUseLv(chapter);
        user.setMaxSmallLv(10000);
        resetCurrentRun();
        EXPECT_EQ(user.CurrLv(), chapter);
        EXPECT_EQ(user.MaxSmallLv() == 10000, mark == 10000) << chapter;
    }
}

TEST_F(StartUpTest, WithoutTheServerTheTitleStaysUntilARetrySucceeds) {
    LoopbackServer server;
    launch(fmt::format("127.0.0.1:{}", server.port()));
    // Waits for the scene as well as the button, since the scene goes on loading behind the title.
    pump([] { return playtest::find("UIWeb/Retry") && SceneManager::Instance().nowUseScene() == kGameScene; });
    player().wait(2);
    EXPECT_TRUE(playtest::find("UINewLoading"));

    player().tap("UIWeb/Quit");
    // Quitting is only requested here. The host keeps running, so the same session can go on to
    // the retry.
    EXPECT_TRUE(Engine::quitRequested());

    // Until this line the server has no answer for the time request, which keeps the title up.
    server.answer("/api/levelData/getTime", "1740830400");
    player().tap("UIWeb/Retry");
    pump([] { return !playtest::find("UIWeb"); });
    arriveIn(kGameScene);
}

TEST_F(StartUpTest, WhereNothingListensTheHomeWaitsAndARetrySucceedsOnceAServerAnswersThere) {
    launch();
    arriveIn(kGameScene);
    DB::User().setHasCrossGame(true);
    const int port = LoopbackServer().port();  // free again once it is gone
    launch(fmt::format("127.0.0.1:{}", port));
    // The home behind the title holds its pop-ups, and with them all other taps, until the title has gone.
    pump([] { return playtest::find("UIWeb/Retry") && SceneManager::Instance().nowUseScene() == kMainScene; });
    player().wait(2);
    player().tap("UIWeb/Quit");
    EXPECT_TRUE(Engine::quitRequested());

    // Still nobody there: the panel comes back.
    player().tap("UIWeb/Retry");
    // Gives the retry time to fail, so the button found next belongs to the panel that has come
    // back.
    player().wait(1);
    EXPECT_TRUE(playtest::find("UIWeb/Retry"));
    EXPECT_TRUE(playtest::find("UINewLoading"));

    // Takes the same port, because the running game keeps the address it was launched with.
    LoopbackServer server(port);
    server.answer("/api/levelData/getTime", "1740830400");
    player().tap("UIWeb/Retry");
    pump([] { return !playtest::find("UIWeb"); });
    arriveIn(kMainScene);
    player().frames(2);
    EXPECT_TRUE(EventSystem::inputEnabled());
    // The server began to listen only after the first retry had failed, so just the last retry can
    // reach it.
    EXPECT_EQ(server.requests().size(), 1);
}

// SQLite found the save damaged, and it was begun anew. The title waits with a notice that says where the old file is,
// set to fit however deep its folder, and only the notice's button lets the new game begin. It is told once.
TEST_F(StartUpTest, ADamagedSaveIsToldOfBeforeTheNewGameBegins) {
    // Two long nested names make a path that the label must break or shrink to fit.
    const std::filesystem::path folder = save.path() / "a folder with a rather long name" / "and one more below it";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // launch opens it.
    std::ofstream(folder / "save.db") << "this is no database, just some text";
    testing::internal::CaptureStderr();
    launch({}, folder);
    testing::internal::GetCapturedStderr();

    const Handle<GameObject> place = player().until("UIDamagedSave/Place");
    std::string shown = place->get<Label>()->text();
    // The label may break the path over several lines, so the breaks are taken out before
    // comparing.
    std::erase(shown, '\n');
    EXPECT_EQ(shown, (folder / "save-damaged-1.db").string());
    EXPECT_FALSE(place->get<Label>()->overflows());
    // Far longer than a start needs, to show that the notice does not give way by itself.
    player().wait(10);
    EXPECT_EQ(SceneManager::Instance().nowUseScene(), SceneManager::defaultLoadSceneName);
    EXPECT_TRUE(playtest::find("UINewLoading"));
    player().tap("UIDamagedSave/Begin");
    arriveIn(kGameScene);

    // Nobody taps Begin this time, so arriving proves that the notice did not return.
    launch({}, folder);
    arriveIn(kGameScene);
}

}  // namespace
}  // namespace game
