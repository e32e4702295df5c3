/*
 * Supplies the base loading screen with what differs between its two variants. The start-up
 * variant adds two stages, managers first and then data and services, while the battle variant
 * adds no stage and sets an end animation instead.
 */
#include "ui/meta/loading/staged_loading_screens.h"

#include "boot/init_load.h"
#include "config/config_manager.h"
#include "core/language_manager.h"
#include "core/sound_controller.h"
#include "core/static_data.h"
#include "data/center/data_manager.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/slider.h"
#include "services/ad_manager.h"
#include "services/advertising_proxy.h"
#include "services/sdk_config.h"
#include "services/think_event.h"
#include "services/think_send.h"
#include "services/vibration_manager.h"

namespace game {
namespace {

void startManagers() {
    LanguageManager::Instance().Init();
    soundController::Instance().init();
    VibrationManager::Instance().init();
    // The advertising proxy is started only when the configuration selects Admob.
    if (SDKConfig::Instance().AdSwitch == AdSwitchEnum::Admob) AdvertisingProxy::Initialize();
}

void startDataAndServices() {
    ConfigManager::Instance().BuildRefs();
    DB::Init();
    DataManager::I().LoadLocalData();
    StaticData::Instance().initMatSpr();
    soundController::Instance().PlayBg(InitLoad::kHomeMusic);
    ThinkEvent::startSdk();
    ThinkSend::Start_Login();
    ThinkSend::Start_Begin_Game();
    DB::initMatData();
    logInfo("Setting up the store");
    InitLoad::initStore();
}

}  // namespace

// The order matters: the second stage plays music through the sound controller that the first one
// initialises.
void UIInitLoading::addAction() {
    loadAction.emplace_back(&startManagers);
    loadAction.emplace_back(&startDataAndServices);
}

void UIGameLoading::fields(Fields& f) {
    UILoading::fields(f);
    f("logo", logo);
    f("logoScaleTime", logoScaleTime);
    f("logoScaleSize", logoScaleSize);
}

void UIGameLoading::awake() {
    // At scale 0 the logo stays unseen until `growLogo` runs at the end.
    logo->setLocalScale(0);
    AdManager::Instance().HideBanner();
}

void UIGameLoading::addAction() {
    endAnima = {this, &UIGameLoading::growLogo};
}

// `finish` is handed to the tween and runs when the logo has reached its full size. With the
// default values it grows evenly from 0 to 5 over 5 seconds, so `finish` comes 5 seconds after the
// call.
void UIGameLoading::growLogo(Action<> finish) {
    loadingSlider->gameObject().setActive(false);
    logo->setLocalScale(0);
    tweenScale(logo, logoScaleSize, logoScaleTime).ease(Ease::Linear).onComplete(std::move(finish));
}

}  // namespace game
