// Start-up and screens, drawn into a window as a player sees them. The goals: from launch to a playable screen takes at
// most 1.5 s beyond the time that the loading screen's own animations last; a screen opens within 50 ms the first time
// and 16 ms after that.
//
// Frames follow each other as fast as they can, each counted as a 60th of a second, so the wall time is all work and
// no waiting: "seconds shown" is how long the same frames last in a real window, and "beyond animations" what the
// launch adds to that: the time before the first frame, and whatever each frame took beyond its 60th of a second.
// Each figure is the slowest of the launches.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boot/asset_manager.h"
#include "boot/scene_manager.h"
#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "config/guide_tables.h"
#include "config/ids.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "desktop/game_host.h"
#include "drawing.h"
#include "engine/base/log.h"
#include "engine/platform/graphics_device.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/scene/world.h"
#include "playtest/player.h"
#include "ui/framework/ui_base.h"
#include "ui/meta/loading/login_manager.h"

namespace game {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kPatienceFrames = 60 * 60;
constexpr int kWidth = 540, kHeight = 960;
// A box of the first grade, as the first pick of skills in a battle offers.
constexpr int kFirstSkillBox = 101;

class SaveFolder {
public:
    explicit SaveFolder(std::string_view name)
        : path_(std::filesystem::temp_directory_path() / fmt::format("bramblegate-bench-{}-{}", name, getpid())) {
        std::filesystem::remove_all(path_);
    }
    ~SaveFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// One launch on a save folder, drawn or not. Any error that the game logs fails the benchmark.
class Launch {
public:
    Launch(const std::filesystem::path& folder, bool drawn) {
        global<Log>().printing = false;
        global<Log>().onMessage.add([this](LogLevel level, const std::string& message) {
            if (isError(level) && error.empty()) error = message;
        });
        host_ = std::make_unique<GameHost>(GameHost::Options{
            .saveFolder = folder, .seed = 1, .date = DateTime::fromUnixSeconds(1'800'000'000), .firstScene = ""});
        if (drawn)
            window_ = std::make_unique<Window>(Window::Options{.title = "bench", .width = kWidth, .height = kHeight});
        host_->openScene(kInitScene);
    }
    ~Launch() {
        window_.reset();
        host_.reset();
        global<Log>().onMessage.clear();
    }

    void frame() {
        const double start = bench::wallMilliseconds();
        host_->engine().frame(kFrameSeconds);
        ++frames;
        if (window_) {
            const double drawingStart = bench::wallMilliseconds();
            window_->present();
            bench::finishDrawing();
            drawingMilliseconds += bench::wallMilliseconds() - drawingStart;
        }
        lateMilliseconds += std::max(0.0, bench::wallMilliseconds() - start - kFrameSeconds * 1e3);
    }

    // Returns whether the condition came to hold within a minute of the game's time.
    bool frameUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < kPatienceFrames; ++i) {
            if (condition()) return true;
            frame();
        }
        return false;
    }

    Engine& engine() { return host_->engine(); }

    int frames = 0;
    double drawingMilliseconds = 0;
    // What the frames took beyond a 60th of a second each: how much later than its animations a real window would be.
    double lateMilliseconds = 0;
    std::string error;

private:
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<Window> window_;
};

bool saveLoaded() {
    return DB::exists() && loginManager::Instance().isLogin();
}

// The loading screen has gone, and what is under it takes taps: the tutorial's battle, or the home.
bool playable() {
    return saveLoaded() && world().sceneCount() == 1 && !AssetManager::Instance().isAsync &&
           !StaticData::Instance().BehindLoad && SceneManager::Instance().nowUseScene() != kInitScene;
}

// A player at chapter 5 who has finished the tutorial and seen what the home has to show.
void makeSeasonedSave(const std::filesystem::path& folder) {
    Launch launch(folder, false);
    if (!launch.frameUntil(saveLoaded)) fail("the game didn't load its save");
    UserDB& user = DB::User();
    user.setHasCrossGame(true);
    user.setMGameGuide(true);
    user.setUseLv(5);
    user.setMaxLv(5);
    user.setGuideId(GetConfig<GuideIdConfigTable>()->Rows.keys());
    for (const auto& [id, feature] : GetConfig<UnLockConfigTable>()->Rows) {
        if (user.canUnLock(feature->UnLockCondition) && !user.UnLockId.Contains(id)) user.UnLockId.Add(id);
    }
    DB::Hero().HeroUnlock();
    DB::First().setReturnUIMainShow(true);
    launch.frame();
}

void launchToPlayable(benchmark::State& state, bool seasoned, bool drawn) {
    bench::drawUnseen();
    SaveFolder folder(seasoned ? "seasoned" : "new");
    std::vector<double> milliseconds, processorMilliseconds, beyond;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder.path());
        if (seasoned) makeSeasonedSave(folder.path());
        state.ResumeTiming();

        const double start = bench::wallMilliseconds();
        const double processorStart = bench::processMilliseconds();
        Launch launch(folder.path(), drawn);
        const double beforeFirstFrame = bench::wallMilliseconds() - start;
        if (!launch.frameUntil(playable)) state.SkipWithError("the game never became playable");
        milliseconds.push_back(bench::wallMilliseconds() - start);
        processorMilliseconds.push_back(bench::processMilliseconds() - processorStart);
        beyond.push_back(beforeFirstFrame + launch.lateMilliseconds);
        frames = launch.frames;
        if (!launch.error.empty()) state.SkipWithError(launch.error.c_str());
    }
    state.counters["ms"] = *std::ranges::max_element(milliseconds);
    state.counters["cpu ms"] = *std::ranges::max_element(processorMilliseconds);
    state.counters["beyond animations ms"] = *std::ranges::max_element(beyond);
    state.counters["seconds shown"] = frames * kFrameSeconds;
}
BENCHMARK_CAPTURE(launchToPlayable, newPlayer, false, true)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(launchToPlayable, seasonedPlayer, true, true)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(launchToPlayable, seasonedUndrawn, true, false)->Iterations(3)->Unit(benchmark::kMillisecond);

struct ScreenToOpen {
    std::string address;
    ShowArg argument;
};

// The screens that the home opens on the player's request; its pages and bars are open from the start.
std::vector<ScreenToOpen> homeScreens() {
    return {{"UI/UILevelMap/UILevelMap", {}},
            {"UI/UiPause/UISetting", {}},
            {"UI/UITask/UITask", {}},
            {"UI/UIPass/UIPass", {}},
            {"UI/UIFund/UIFund", {}},
            {"UI/UIMain/UIFirstPay", {}},
            {"UI/UIMain/UIOfflineReward", {}},
            {"UI/UIMain/UIOfflineRewardQuick", {}},
            {"UI/UIMerge/UIMerge", ShowArg(int{HeroId::kFirst})},
            {"UI/UICardBoxLvDes/UICardBoxLvDes", {}},
            {"UI/UIHeroDes/UIHeroDes", ShowArg(int{HeroId::kFirst})},
            {"UI/UIHero/UIHeroLevelUp", ShowArg(int{HeroId::kFirst})},
            {"UI/UICommon/UITips", std::string("tipText_09")}};
}

Handle<UIBase> openScreen(const std::string& address) {
    const Handle<UIBase> screen = UIManager::Instance().GetTemplete(address);
    return screen && screen->isOpenUI && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

bool inScene(const char* scene) {
    return playable() && SceneManager::Instance().nowUseScene() == scene;
}

void startBattle(Launch& launch) {
    playtest::Player(launch.engine()).tap("playBtn");
    if (!launch.frameUntil([] { return inScene(kGameScene); })) fail("the battle never began");
    for (int i = 0; i < 300; ++i) launch.frame();
}

// As the pause screen's way home does.
void leaveBattle(Launch& launch) {
    SceneManager::Instance().SceneLoad(kMainScene);
    if (!launch.frameUntil([] { return inScene(kMainScene); })) fail("the home never came back");
    for (int i = 0; i < 300; ++i) launch.frame();
}

// Each screen is opened, closed and opened again; then, after `changeScenes` has left the scene and come back at least
// twice, so that whatever the screen needed and nobody held may have been let go, once more. The times run from the
// request to the end of the first frame that has drawn the screen.
void openScreens(benchmark::State& state, Launch& launch, const std::vector<ScreenToOpen>& screens,
                 const std::function<void()>& changeScenes) {
    const auto timeFrame = [&] {
        const double start = bench::wallMilliseconds();
        launch.frame();
        return bench::wallMilliseconds() - start;
    };
    // Processor is the time of this thread alone, which the load of other programs on the machine affects less.
    struct Opening {
        double milliseconds, request, drawing, processor;
    };
    const auto timeOpening = [&](const ScreenToOpen& screen) {
        const double start = bench::wallMilliseconds();
        const double drawingBefore = launch.drawingMilliseconds;
        const double processorStart = bench::threadMilliseconds();
        UIManager::Instance().ShowUI(screen.address, screen.argument);
        const double request = bench::wallMilliseconds() - start;
        if (!launch.frameUntil([&] { return static_cast<bool>(openScreen(screen.address)); }))
            fail("{} doesn't open", screen.address);
        launch.frame();
        return Opening{bench::wallMilliseconds() - start, request, launch.drawingMilliseconds - drawingBefore,
                       bench::threadMilliseconds() - processorStart};
    };
    const auto close = [&](const ScreenToOpen& screen) {
        openScreen(screen.address)->HideSelf();
        if (!launch.frameUntil([&] { return !openScreen(screen.address); })) fail("{} doesn't close", screen.address);
        for (int i = 0; i < 30; ++i) launch.frame();
    };

    double slowestFirst = 0, slowestLater = 0, slowestAfterScenes = 0, restingFrame = 0;
    for (auto _ : state) {
        std::vector<double> resting;
        for (int i = 0; i < 30; ++i) resting.push_back(timeFrame());
        std::ranges::sort(resting);
        restingFrame = resting[resting.size() / 2];
        struct Row {
            int newPages, newTextures;
            Opening first, later, afterScenes;
        };
        std::vector<Row> rows;
        for (const ScreenToOpen& screen : screens) {
            const int pagesBefore = global<Atlas>().pageCount();
            const int texturesBefore = global<GraphicsDevice>().textureCount();
            Row& row = rows.emplace_back(Row{.first = timeOpening(screen)});
            row.newPages = global<Atlas>().pageCount() - pagesBefore;
            row.newTextures = global<GraphicsDevice>().textureCount() - texturesBefore;
            close(screen);
            row.later = {1e9, 0, 0, 0};
            for (int i = 0; i < 3; ++i) {
                if (const Opening again = timeOpening(screen); again.milliseconds < row.later.milliseconds)
                    row.later = again;
                close(screen);
            }
        }
        changeScenes();
        for (std::size_t i = 0; i < screens.size(); ++i) {
            rows[i].afterScenes = timeOpening(screens[i]);
            close(screens[i]);
        }
        // The request is the call that loads the template and fills the screen; drawing is that of its frames. A new
        // page of the atlas is a large texture, which OpenGL without a graphics card takes some 50 ms to make; the
        // device makes one ahead during the launch, so a page that starts on it makes no texture.
        fmt::print("{:<36} {:>8} {:>8} {:>8} {:>9} {:>5} {:>8} {:>8} {:>8} {:>12} {:>8} {:>9}\n", "screen", "first ms",
                   "request", "drawing", "processor", "pages", "textures", "later ms", "drawing", "after scenes",
                   "drawing", "processor");
        for (std::size_t i = 0; i < screens.size(); ++i) {
            const Row& row = rows[i];
            fmt::print(
                "{:<36} {:>8.1f} {:>8.1f} {:>8.1f} {:>9.1f} {:>5} {:>8} {:>8.1f} {:>8.1f} {:>12.1f} {:>8.1f} "
                "{:>9.1f}\n",
                screens[i].address, row.first.milliseconds, row.first.request, row.first.drawing, row.first.processor,
                row.newPages, row.newTextures, row.later.milliseconds, row.later.drawing, row.afterScenes.milliseconds,
                row.afterScenes.drawing, row.afterScenes.processor);
            slowestFirst = std::max(slowestFirst, row.first.milliseconds);
            slowestLater = std::max(slowestLater, row.later.milliseconds);
            slowestAfterScenes = std::max(slowestAfterScenes, row.afterScenes.milliseconds);
        }
        std::fflush(stdout);
        if (!launch.error.empty()) state.SkipWithError(launch.error.c_str());
    }
    state.counters["slowest first ms"] = slowestFirst;
    state.counters["slowest later ms"] = slowestLater;
    state.counters["slowest after scenes ms"] = slowestAfterScenes;
    state.counters["frame at rest ms"] = restingFrame;
}

void openHomeScreens(benchmark::State& state) {
    bench::drawUnseen();
    SaveFolder folder("screens");
    makeSeasonedSave(folder.path());
    Launch launch(folder.path(), true);
    if (!launch.frameUntil(playable)) return state.SkipWithError("the game never became playable");
    // Until the home's own pop-ups and animations have settled.
    for (int i = 0; i < 300; ++i) launch.frame();
    openScreens(state, launch, homeScreens(), [&] {
        for (int i = 0; i < 2; ++i) {
            startBattle(launch);
            leaveBattle(launch);
        }
    });
}
BENCHMARK(openHomeScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

// The screens that a battle opens on the player's request or at its turns; its own is open from the start.
std::vector<ScreenToOpen> battleScreens() {
    return {{"UI/UiPause/UIPauseNew", {}},
            {"UI/UiSkill/UISkill", {}},
            {"UI/UiRouge/UIRouge", ShowArg(int{kFirstSkillBox})},
            {"UI/UiRouge/uiRougeBoxDes", {}},
            {"UI/UiFail/UIFail", {}},
            {"UI/UiSettlement/UISettlement", ShowArg(false)}};
}

void openBattleScreens(benchmark::State& state) {
    bench::drawUnseen();
    SaveFolder folder("battle-screens");
    makeSeasonedSave(folder.path());
    Launch launch(folder.path(), true);
    if (!launch.frameUntil(playable)) return state.SkipWithError("the game never became playable");
    startBattle(launch);
    openScreens(state, launch, battleScreens(), [&] {
        for (int i = 0; i < 2; ++i) {
            leaveBattle(launch);
            startBattle(launch);
        }
    });
}
BENCHMARK(openBattleScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
