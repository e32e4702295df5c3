#include "boot/init_load.h"

#include <algorithm>
#include <optional>

#include "boot/load_manager.h"
#include "boot/scene_manager.h"
#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "core/language_manager.h"
#include "core/sound_controller.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/center/data_manager.h"
#include "data/db.h"
#include "engine/platform/settings.h"
#include "services/advertising_proxy.h"
#include "services/iap_bridge.h"
#include "services/remote_fix_value.h"
#include "services/sdk_config.h"
#include "services/think_event.h"
#include "services/think_send.h"
#include "services/web_tools.h"
#include "ui/meta/loading/login_manager.h"
#include "ui/meta/loading/ui_damaged_save.h"

namespace game::InitLoad {
namespace {

constexpr const char* kConnectionScreen = "UI/UIWeb/UIWeb.prefab";
constexpr float kServerWaitSeconds = 5;

struct State {
    std::string sceneName;
    bool sdkInitFinish = false;
    bool damageTold = false;
    // The start-up that runs, its first error, and whom to tell of it.
    bool running = false;
    std::optional<std::string> fault;
    Action<const std::string&> onFault;
};

// Runs a step until it ends, unless the start-up has stopped: then it goes no further, nor does any step after it,
// and the loading screen is told. An error of the step stops the start-up, and is logged as before by whoever
// advances it.
StepRoutine haltingAtFault(StepRoutine step) {
    auto& state = global<State>();
    while (!state.fault) {
        try {
            if (!step.advance()) co_return;
        } catch (const std::exception& error) {
            stopAt(error.what());
            throw;
        }
        co_yield step.current();
    }
    state.running = false;
    state.onFault(*state.fault);
    for (const float reached = step.current();;) co_yield reached;
}

// Follows the outstanding loads, from its making until none is left. Loads that start meanwhile enlarge the total.
class LoadShare {
public:
    explicit LoadShare(float floor = 0) : shown_(floor) {}

    bool pending() const { return outstanding() != 0; }

    // The share that has ended. It never falls.
    float measure() {
        const int now = outstanding();
        total_ += std::max(now - std::exchange(last_, now), 0);
        shown_ = std::max(shown_, static_cast<float>(total_ - now) / static_cast<float>(total_));
        return shown_;
    }

private:
    static int outstanding() { return SceneManager::Instance().outstandingLoads(); }

    int total_ = outstanding();
    int last_ = total_;
    float shown_;
};

void setCaption(const std::string& caption) {
    LoadManager::Instance().SetInfo(caption);
}

// Once a run, if the save was found damaged and begun anew: tells the player so. The flag turns true when the notice
// has closed; none comes back when there is nothing to tell.
std::shared_ptr<bool> tellOfDamagedSave() {
    const std::filesystem::path& kept = settings().damagedSaveKeptAt();
    if (kept.empty() || std::exchange(global<State>().damageTold, true)) return nullptr;
    auto closed = std::make_shared<bool>(false);
    UIManager::Instance().ShowUI(UIDamagedSave::kAddress, kept.string(), false, [closed] { *closed = true; });
    return closed;
}

void askServerForTime(std::shared_ptr<webRequestState> isDone) {
    const Action<> request = [isDone] {
        webTools::Instance().getTime([isDone](webRequestState state) {
            *isDone = state;
            if (state != webRequestState::succ) return;
            loginManager::Instance().setIsLogin(true);
            loginManager::Instance().loginCal();
        });
    };
    UIManager::Instance().ShowUI(kConnectionScreen, request);
}

}  // namespace

void initLoad(const std::string& sceneName, Action<> act, Action<const std::string&> onFault) {
    auto& state = global<State>();
    state.sceneName = sceneName;
    state.running = true;
    state.fault.reset();
    state.onFault = std::move(onFault);
    const LoadStepWatch watch([](const std::string& step, std::int64_t total, std::int64_t spent) {
        ThinkSend::Game_Loading_Step(step, total, spent);
    });
    std::vector<StepRoutine> steps;
    for (StepRoutine& step : GetLoaders(watch)) steps.push_back(haltingAtFault(std::move(step)));
    LoadManager::Instance().CreateLoadProcess(std::move(steps)).OnFinishCallBack = [watch, act] {
        auto& state = global<State>();
        state.running = false;
        // The last step failed.
        if (state.fault) return state.onFault(*state.fault);
        ThinkSend::Game_Loading_Finish(watch.ElapsedMilliseconds());
        watch.watchStop();
        act();
    };
}

std::vector<StepRoutine> GetLoaders(const LoadStepWatch& watch) {
    std::vector<StepRoutine> steps;
    steps.push_back(FristInit(watch));
    steps.push_back(InitSDKs(watch));
    steps.push_back(RemoteFixValue::Instance().getRemoteFixData(watch));
    steps.push_back(InitManagers(watch));
    steps.push_back(InitData(watch));
    steps.push_back(LoadConfig(watch));
    steps.push_back(LoadServerData(watch));
    steps.push_back(WaitPreLoadUI(watch));
    return steps;
}

StepRoutine FristInit(LoadStepWatch watch) {
    const auto step = watch.NewStep("FristInit");
    setCaption("Loading...");
    TimeThread::Instance().starTime();
    for (LoadShare loads; loads.pending();) co_yield loads.measure();
    co_yield 1;
}

StepRoutine InitSDKs(LoadStepWatch watch) {
    if (std::exchange(global<State>().sdkInitFinish, true)) co_return;
    const auto step = watch.NewStep("InitSDKs");
    ThinkEvent::startSdk();
    co_yield 0.2f;
    AdvertisingProxy::Initialize();
    co_yield 1;
}

StepRoutine InitManagers(LoadStepWatch watch) {
    const auto step = watch.NewStep("InitManagers");
    setCaption("Loading Manager...");
    LanguageManager::Instance().Init();
    soundController::Instance().init();
    for (LoadShare loads; loads.pending();) co_yield loads.measure();
    co_yield 1;
}

StepRoutine InitData(LoadStepWatch watch) {
    const auto step = watch.NewStep("InitData");
    setCaption("Loading Data...");
    if (DataManager::I().Assembles().empty()) DB::Init();
    DataManager::I().LoadLocalData();
    // Nothing of the new game happens before the player has read why it is new. The notice's button asks the player's
    // sound setting, so the models are made first.
    for (const auto told = tellOfDamagedSave(); told && !*told;) co_yield 0.3f;
    co_yield 0.6f;
    if (!DB::User().HasCrossGame()) global<State>().sceneName = kGameScene;
    co_yield 1;
}

StepRoutine LoadConfig(LoadStepWatch watch) {
    constexpr float kTablesShare = 0.4f;
    const auto step = watch.NewStep("LoadConfig");
    setCaption("Loading Config...");
    ConfigManager::Instance().LoadAllConfigs();
    for (LoadShare loads; loads.pending();) co_yield loads.measure() * kTablesShare;

    ConfigManager::Instance().BuildRefs();
    StaticData::Instance().initMatSpr();
    DB::initMatData();
    ThinkSend::Start_Login();
    ThinkSend::Start_Begin_Game();
    co_yield 0.6f;
    initStore();
    co_yield 1;
}

StepRoutine LoadServerData(LoadStepWatch watch) {
    const auto step = watch.NewStep("LoadServerData");
    setCaption("LoadServerData...");
    // Shared, because the player may retry long after this step has ended.
    const auto isDone = std::make_shared<webRequestState>(webRequestState::wait);
    askServerForTime(isDone);
    for (float elapsed = Time::delta(); *isDone != webRequestState::succ && elapsed < kServerWaitSeconds;
         elapsed += Time::delta())
        co_yield elapsed / kServerWaitSeconds;
    co_yield 1;
}

StepRoutine WaitPreLoadUI(LoadStepWatch watch) {
    constexpr float kSceneShare = 0.2f;
    const auto step = watch.NewStep("WaitPreLoadUI");
    setCaption("Loading UI...");
    const std::string sceneName = global<State>().sceneName;
    SceneManager::Instance().SceneLoad(sceneName);
    while (SceneManager::Instance().nowUseScene() != sceneName) co_yield kSceneShare;
    for (LoadShare loads(kSceneShare); loads.pending();) co_yield loads.measure();
    co_yield 1;
}

void initStore() {
    IAPBridge::InitIAP("GoogleIAP", SDKConfig::Instance().storePublicKey);
}

void stopAt(const std::string& error) {
    auto& state = global<State>();
    if (state.running && !state.fault) state.fault = error;
}

}  // namespace game::InitLoad
