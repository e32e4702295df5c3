/*
 * Handles the battle screen's buttons: buying a hero, starting a round and switching the game
 * speed. The fight and speed buttons share fastBtnClick, which starts a round between rounds and
 * toggles the speed otherwise; refreshFastBtn then shows the one that fits. Purchases and fight
 * clicks also move the tutorial on.
 */
#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "battle/guide_steps.h"
#include "boot/ui_manager.h"
#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/battle/ui_game.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/pooled_children.h"
#include "util/scene_tools.h"

namespace game {
namespace {

// With the first hero that makes seven, among whom there are sure to be two pairs.
constexpr int kGuidedPurchases = 6;

}  // namespace

void UIGame::wireButtons() {
    buyBtn->onClick.set(this, &UIGame::buyClick);
    fastBtn->onClick.set(this, &UIGame::fastBtnClick);
    fightBtn->onClick.set(this, &UIGame::fightClick);
    settingBtn->onClick.set([] { UIManager::Instance().ShowUI("UI/UiPause/UIPauseNew.prefab"); });
    // stopFightAnimation uses this animator, so the buttons must be wired before the first
    // refreshFastBtn.
    _fightAnimator = fightBtn->gameObject().get<Animator>();
}

bool UIGame::isBetweenRounds() {
    // Endless battles have no pause between rounds, so there the speed button is the one that
    // shows.
    return !isEndless() && !battle().isGameFight;
}

void UIGame::buyClick() {
    if (isShowGuide && currentStep == GuideStep::kFirstHero) {
        // The step moves on and the purchase below still goes through.
        GEM().OnEvent(GameEventEnum::GameGuideNew, GuideStep::kPower);
    } else if (currentStep == GuideStep::kMoreHeroes && ++guideCreateNum == kGuidedPurchases) {
        // Purchases are counted only during this step, and the sixth passes true to ask for the
        // guided hero.
        return battle().createHero(true);
    }
    battle().createHero(false);
    fightBtnTimeCount = 0;
}

void UIGame::updatePowerBtn() {
    const int price = battle().getCurrenPower();
    const bool affordable = battle().power() >= price;
    needPowerText->setText(std::to_string(price));
    // A null material takes the grey one off again.
    buyBtn->image()->material = affordable ? nullptr : grayMat;
    buyBtn->setEnabled(affordable);
}

void UIGame::fightClick() {
    // The fight button shows only between rounds, so this call takes the branch that starts the
    // round.
    fastBtnClick();
    playFightAni();
    if (battle().isGuideIng) GEM().OnEvent(GameEventEnum::GameGuideNew, GuideStep::kOver);
}

void UIGame::fastBtnClick() {
    if (isBetweenRounds()) {
        battle().startFight(true);
    } else {
        // Any scale other than 1 goes back to 1. The label reads X2 at the higher speed whatever
        // GameTimeSpeed holds.
        const bool speedUp = Time::scale() == 1;
        const float scale = speedUp ? ConfigOther::i().GameTimeSpeed : 1;
        showTimeText = speedUp ? 2 : 1;
        Time::setScale(scale);
        // The chosen scale is also kept here, beside the engine's own, and both are set together.
        StaticData::Instance().gameTimeScale = scale;
    }
    refreshFastBtn();
}

void UIGame::refreshFastBtn() {
    const bool waiting = isBetweenRounds();
    fastBtn->gameObject().setActive(!waiting);
    fightBtn->gameObject().setActive(waiting);
    if (waiting) fightBtnTimeCount = 0;
    refreshTimeText();
    stopFightAnimation();
}

void UIGame::refreshTimeText() {
    timeScaleText->setText(fmt::format("X{0}", toInt(showTimeText)));
}

void UIGame::playFightAni() {
    addPooledChild(AssetRef("UI/NewUi/fight/fight.prefab"), Tools::GetRootCanvas(this)->gameObject());
    // False makes showArrowTip take the arrow away now that the fight button has been used.
    GEM().OnEvent(GameEventEnum::GameNoClickArrowTip, false);
}

}  // namespace game
