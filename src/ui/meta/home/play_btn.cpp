/*
 * Sets up the pay button for the mode in play and makes a battle scene load its action. The mode
 * is read from StaticData on awake; later changes arrive over the event bus while the component is
 * enabled.
 */
#include "ui/meta/home/play_btn.h"

#include "boot/scene_manager.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "engine/scene/fields.h"
#include "ui/widgets/new_pay_btn.h"

namespace game {
namespace {

// The values serve as bit flags, so they are joined as integers and cast back to the enum.
constexpr auto kShowPayAndHas =
    static_cast<payBtnShowType>(static_cast<int>(payBtnShowType::showPay) | static_cast<int>(payBtnShowType::showHas));

}  // namespace

void playBtn::fields(Fields& f) {
    f("btn", btn);
    f("hasTimeTrans", hasTimeTrans);
}

void playBtn::awake() {
    changePlayMode(StaticData::Instance().currenPlayMethod);
}

void playBtn::onEnable() {
    GEM().AddEvent(GameEventEnum::UIMainPlayBtnChangeMode, this, &playBtn::changePlayMode);
}

void playBtn::onDisable() {
    GEM().RemoveEvent(GameEventEnum::UIMainPlayBtnChangeMode, this, &playBtn::changePlayMode);
}

void playBtn::changePlayMode(GamePlayMethod mode) {
    const bool endless = mode == GamePlayMethod::EndLessDungen;
    hasTimeTrans->setActive(endless);
    btn->showType = endless ? kShowPayAndHas : payBtnShowType::showPay;
    btn->oneIndex = endless ? "EndLessDungen" : "";
    // Comes after showType and oneIndex, so the button is drawn with the new mode's settings.
    btn->show();
    btn->sendAct = [] { SceneManager::Instance().SceneLoad(kGameScene); };
}

}  // namespace game
