/*
 * Takes the player from the title to the loaded scene. Events from the start-up steps set a target
 * progress, and `update` moves the bar towards it frame by frame. When the steps are done, a
 * routine waits for a full bar and the login flag before the screen may close. `playEnd` advances
 * the phases, so closing takes three calls with an animation and two without.
 */
#include "ui/meta/loading/ui_new_loading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "boot/asset_manager.h"
#include "boot/init_load.h"
#include "boot/scene_manager.h"
#include "core/event_bus.h"
#include "core/sound_controller.h"
#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/ad_manager.h"
#include "services/aw_sdk.h"
#include "ui/framework/ui_loading.h"
#include "ui/meta/loading/login_manager.h"
#include "util/engine_anima_tool.h"

namespace game {

void UINewLoading::fields(Fields& f) {
    UIBase::fields(f);
    f("progImg", progImg);
    f("progText", progText);
    f("infoText", infoText);
    f("anima", anima);
    f("idleAnimaStr", idleAnimaStr);
    f("faultPanel", faultPanel);
    f("everyAddValue", everyAddValue);
}

bool UINewLoading::OnShow(const ShowArg& obj) {
    resetCurrentRun();
    AssetManager::Instance().isAsync = true;
    // Without an animation no clip event will come, so the opening phase is passed at once.
    if (anima)
        anima->actDic["open"] = {this, &UINewLoading::playEnd};
    else
        playEnd();

    GEM().AddEvent(GameEventEnum::LoadInfoUpdated, this, &UINewLoading::LoadInfoUpdated);
    GEM().AddEvent(GameEventEnum::LoadProgValueUpdated, this, &UINewLoading::LoadProgValueUpdated);
    GEM().AddEvent(GameEventEnum::BeginLoadIngGame, this, &UINewLoading::playLoadGame);
    if (const auto* target = obj.as<loadSceneArg>())
        InitLoad::initLoad(target->sceneName, {this, &UINewLoading::onStepsFinished}, {this, &UINewLoading::showFault});
    return true;
}

void UINewLoading::OnHide() {
    UIBase::OnHide();
    AdManager::Instance().ShowBanner();
}

void UINewLoading::LoadInfoUpdated(const std::string& info) {
    infoText->setText(info);
}

void UINewLoading::setSlider(float progNum) {
    showLoadingProgress(*progImg, progText, progNum);
}

void UINewLoading::update() {
    // A home that was half built behind the title may have switched the taps off.
    if (fault_) {
        // This is repeated each frame after a fault, since the taps may be switched off later and
        // the Quit button needs them.
        if (const Handle<EventSystem> events = EventSystem::current()) events->setEnabled(true);
    }
    if (!AssetManager::Instance().isAsync) return;
    // The lead is the fraction of `nowProg`. At 0.4 with a target of 0.8, the bar shows 0.4 + 0.4
    // * 0.4 = 0.56, and `nowProg` then moves to 0.5 at the default step. On reaching the target
    // the gap is 0, so the bar shows the target exactly.
    const float lead = clamp01(nowProg - std::trunc(nowProg));
    setSlider(nowProg + (nowRealProg - nowProg) * lead);
    nowProg = std::min(nowProg + everyAddValue, nowRealProg);
}

void UINewLoading::onStepsFinished() {
    soundController::Instance().PlayBg(InitLoad::kHomeMusic);
    startRoutine(waitProgFull());
}

// A second fault reuses the panel and replaces its text. Clearing the button first keeps a single
// exit handler.
void UINewLoading::showFault(const std::string& text) {
    if (!fault_) fault_ = instantiate(faultPanel.address(), gameObject());
    fault_->find<Label>("Panel/Content/Reason")->setText(text);
    const Handle<Button> quit = fault_->find<Button>("Panel/Content/Quit");
    quit->onClick.clear();
    quit->onClick.add([] { Engine::requestExit(EXIT_FAILURE); });
}

Task<> UINewLoading::waitProgFull() {
    while (progImg->value() < 1) co_await endOfFrame();
    while (!loginManager::Instance().isLogin()) co_await endOfFrame();
    awSdk::Instance().initSdk();
    // On a first login this routine does not close the screen; that is left to the
    // `BeginLoadIngGame` event, which calls `playEnd` through `playLoadGame`.
    if (settings().getInt(awSdk::firstLogin, 0) != 0)
        playEnd();
    else
        awSdk::Instance().firstLoginRequese();
}

void UINewLoading::playEnd() {
    switch (animaIndex) {
        case Phase::Opening:
            SceneManager::Instance().clearOldScene(true);
            animaIndex = anima ? Phase::Idling : Phase::Loading;
            if (anima) anima->Play(idleAnimaStr);
            break;
        case Phase::Idling: animaIndex = Phase::Loading; break;
        case Phase::Loading:
            HideSelf();
            // This also stops `update` from moving the bar.
            AssetManager::Instance().isAsync = false;
            SceneManager::Instance().clearOldScene(false);
            break;
    }
}

}  // namespace game
