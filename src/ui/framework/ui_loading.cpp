/*
 * Covers a scene change in phases. `OnShow` resets the run, turns asynchronous loading on and
 * plays the opening animation. Then `playEnd` has the old scene cleared and the `load` routine
 * starts. That routine only raises `nowLoadStage`; `update` moves the bar after it, and `load` in
 * turn waits for the bar to be full. The second `playEnd` plays the closing animation and `close`
 * hides the screen. `canShowGuide` is off from the first `playEnd` until `close`.
 */
#include "ui/framework/ui_loading.h"

#include "boot/asset_manager.h"
#include "boot/scene_manager.h"
#include "config/whole_chapter.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/ad_manager.h"
#include "util/engine_anima_tool.h"

namespace game {
namespace {

// The stages after the derived screen's steps, which wait for the target scene's content.
constexpr int kSceneStages = 3;

// Doesn't wait at all if nothing is outstanding at the moment of the call.
Task<> loadsSettled() {
    while (SceneManager::Instance().outstandingLoads() != 0) co_await endOfFrame();
}

}  // namespace

// With the cleared mark set, a player whose `MaxLv` is 5 while `LevelMaxId` is 9 gets 0 for it; at
// 9 the mark stays.
void resetCurrentRun() {
    if (!DB::exists()) return;
    logInfo("重置关卡");
    auto& user = DB::User();
    user.setCurrLv(user.UseLv());
    user.setUseSmallLv(1);
    // On a mode's last chapter the mark is the only record of the win.
    if (user.MaxSmallLv() == kClearedMark && user.MaxLv() != user.LevelMaxId()) user.setMaxSmallLv(0);
    logInfo("重置完成");
}

void showLoadingProgress(Slider& bar, const Handle<Label>& label, float progress) {
    if (label) label->setText(std::to_string(toInt(progress * 100)));
    bar.setValue(progress);
}

void UILoading::fields(Fields& f) {
    UIBase::fields(f);
    f("anima", anima);
    f("idleAnimaStr", idleAnimaStr);
    f("inAnimaStr", inAnimaStr);
    f("outAnimaStr", outAnimaStr);
    f("loadingSlider", loadingSlider);
    f("loadingText", loadingText);
    f("startBtn", startBtn);
    f("startTxt", startTxt);
    f("minLoadingTime", minLoadingTime);
    f("nowLoadStageShowAddValue", nowLoadStageShowAddValue);
}

int& UILoading::joinNum() {
    struct Slot {
        int count = 0;
    };
    return global<Slot>().count;
}

bool UILoading::OnShow(const ShowArg& obj) {
    resetCurrentRun();
    AssetManager::Instance().isAsync = true;
    loadStage = 0;
    nowLoadStage = -1;
    // A load left from an earlier show would go on counting stages and would still change the
    // scene.
    stopRoutines();

    if (startTxt) startTxt->gameObject().setActive(false);
    if (startBtn) {
        startBtn->onClick.clear();
        startBtn->gameObject().setActive(false);
    }
    if (loadingSlider) loadingSlider->gameObject().setActive(true);

    animaIndex = Phase::Opening;
    playThen(inAnimaStr, {this, [this, obj] {
                              playEnd();
                              if (const auto* target = obj.as<loadSceneArg>()) startRoutine(load(target->sceneName));
                          }});
    return true;
}

void UILoading::OnHide() {
    UIBase::OnHide();
    AdManager::Instance().ShowBanner();
}

void UILoading::playThen(const std::string& animation, Action<> next) {
    if (!anima) {
        next();
        // Without an animation the next phase begins at once; on opening, that is still inside
        // `OnShow`.
        return;
    }
    anima->addNoFrameAct(animation, std::move(next));
    anima->Play(animation);
}

// Takes the name by value, because the routine goes on over many frames, after the caller's
// argument may be gone.
Task<> UILoading::load(std::string sceneName) {
    ++joinNum();
    co_await endOfFrame();
    addAction();
    loadStage = static_cast<int>(loadAction.size()) + kSceneStages;
    nowLoadStage = 0;
    // One share more than there are stages; the spare one is filled by time. One step makes 4
    // stages and shares of 0.2.
    everyStageValue = 1.0f / static_cast<float>(loadStage + 1);

    SceneManager& scenes = SceneManager::Instance();
    // A copy, since the routine pauses between steps and `loadAction` could change under the loop
    // in the meantime.
    const std::vector<Action<>> steps = loadAction;
    for (const Action<>& step : steps) {
        // A step counts as done only when the scene manager has a file count and no load is
        // outstanding.
        step();
        while (!scenes.fileCount()) co_await endOfFrame();
        co_await loadsSettled();
        ++nowLoadStage;
    }

    // A new player goes straight into battle.
    if (!DB::User().HasCrossGame()) sceneName = kGameScene;
    scenes.SceneLoad(sceneName);
    while (scenes.nowUseScene() != sceneName) co_await endOfFrame();
    co_await endOfFrame();
    for (int stage = 0; stage < kSceneStages; ++stage) {
        // Counted as the stage begins, unlike the steps above, so the bar can enter its last share
        // while the final loads still run.
        ++nowLoadStage;
        co_await endOfFrame();
        co_await loadsSettled();
    }

    while (loadingSlider->value() != 1) co_await endOfFrame();
    // `endAnima` has to call the action it is given, or the screen never closes.
    if (endAnima)
        endAnima(Action<>(this, &UILoading::playEnd));
    else
        playEnd();
}

void UILoading::update() {
    if (!AssetManager::Instance().isAsync || loadStage == 0) return;
    nowShowTime += Time::delta();
    if (nowLoadStageShow < static_cast<float>(nowLoadStage)) {
        setSlider(everyStageValue * nowLoadStageShow);
        nowLoadStageShow += nowLoadStageShowAddValue;
    } else if (nowLoadStage == loadStage) {
        // With 4 stages these make up 0.8, and halfway through `minLoadingTime` the bar stands at
        // 0.9. The time also counts during the stages, so after a long load the rest fills at
        // once. `load` waits for exactly 1, which the clamped share reaches.
        const float staged = everyStageValue * static_cast<float>(loadStage);
        setSlider(staged + (1 - staged) * clamp01(nowShowTime / minLoadingTime));
    }
}

void UILoading::setSlider(float p) {
    showLoadingProgress(*loadingSlider, loadingText, p);
}

void UILoading::playEnd() {
    if (animaIndex == Phase::Loading) {
        // This also stops `update`, so the bar stays full during the closing animation.
        AssetManager::Instance().isAsync = false;
        playThen(outAnimaStr, {this, &UILoading::close});
        return;
    }
    StaticData::Instance().canShowGuide = false;
    if (anima) anima->Play(idleAnimaStr);
    // Marks the first call as done, so that the next one takes the closing branch above.
    animaIndex = Phase::Loading;
    SceneManager::Instance().clearOldScene(true);
}

void UILoading::close() {
    HideSelf();
    SceneManager::Instance().clearOldScene(false);
    StaticData::Instance().canShowGuide = true;
}

}  // namespace game
