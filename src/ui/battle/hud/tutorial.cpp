// The tutorial works by sibling order alone: the dimmer takes taps, so only what comes after it can be pressed.
#include "battle/game_controller.h"
#include "battle/guide_steps.h"
#include "core/event_bus.h"
#include "services/think_send.h"
#include "ui/battle/game_guide.h"
#include "ui/battle/ui_game.h"
#include "ui/battle/ui_guide_sprite.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/res_obj2.h"

namespace game {

// Clears what the last step left on screen, tells the guide and the battle the new number, and
// only then stages the step. The finger, the board layer and the arrow are hidden first because
// stageGuideStep turns on just those it needs.
void UIGame::showGuideStep(int step) {
    currentStep = step;
    logInfo(" 当前引导第几步 {}", step);
    GEM().OnEvent(GameEventEnum::GameStatePause, true);
    fingerObj->setActive(false);
    spriteObj->gameObject().setActive(false);
    stopArrowAni();
    _gameGuide->showGuideStep(step);
    // Comes before the staging, in which the battle is asked for slots: UiGuideSprite chooses its
    // text by battle().currentGuideStep.
    battle().setGuideStep(step);
    spriteObj->clearFingerAni();
    stageGuideStep(step);
    ThinkSend::Guide_Tap(step, "newGame");
}

// A step without a case here changes neither the dimmer nor the buttons, which stay as the step
// before left them.
void UIGame::stageGuideStep(int step) {
    const auto feature = [this](GameObject& target) {
        spotlight(target);
        pointArrowAt(target);
    };
    switch (step) {
        case GuideStep::kFirstHero:
            isShowGuide = true;
            spotlight(buyBtn->gameObject());
            fingerObj->setActive(true);
            fingerObj->setAsLastSibling();
            return pointArrowAt(buyBtn->gameObject());
        case GuideStep::kPower: return feature(power->gameObject());
        case GuideStep::kMoreHeroes: return feature(buyBtn->gameObject());
        case GuideStep::kFirstMerge:
        case GuideStep::kSecondMerge:
        case GuideStep::kMergeBoxes:
            showBoardFinger();
            return battle().sendGuideSlicing(step == GuideStep::kMergeBoxes);
        case GuideStep::kOpenBox: showBoardFinger(); return battle().sendGuideSlicingClickBox();
        case GuideStep::kExperience: {
            GameObject& bar = rectParent->gameObject();
            topObj->setAsLastSibling();
            spotlight(bar);
            // The arrow sits 100 units below the bar and is turned up towards it.
            return playArrowAni(bar.parent(), bar.localPosition() + Vec3(0, -100, 0), true);
        }
        case GuideStep::kTownHp: return feature(*hpObj);
        case GuideStep::kFight: return feature(fightBtn->gameObject());
        // Undoes the pause that showGuideStep has just asked for, so the battle runs again.
        case GuideStep::kOver:
            darkObj->setActive(false);
            setButtonEnable(true);
            return GEM().OnEvent(GameEventEnum::GameStatePause, false);
    }
}

// Sibling order counts only under one parent, so the dimmer moves to the target's parent first.
// Then the dimmer goes last and the target after it: A, target, B becomes A, B, dimmer, target.
// With the last two calls swapped, the dimmer would cover the target.
void UIGame::spotlight(GameObject& target) {
    darkObj->setActive(true);
    darkObj->setParent(target.parent());
    darkObj->setAsLastSibling();
    target.setAsLastSibling();
}

// The board has to take drags and taps here, so the dimmer goes away and the buttons are turned
// off instead.
void UIGame::showBoardFinger() {
    darkObj->setActive(false);
    setButtonEnable(false);
    spriteObj->gameObject().setActive(true);
}

void UIGame::setButtonEnable(bool flag) {
    for (const Handle<MButton>& button : {settingBtn, fastBtn, buyBtn}) button->setEnabled(flag);
}

}  // namespace game
