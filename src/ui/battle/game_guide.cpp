/*
 * Shows the tutorial text that belongs to the current step. showGuideStep swaps the texts and arms
 * the tap button for steps that need no other action; a tap then announces the next step on the
 * event bus.
 */
#include "ui/battle/game_guide.h"

#include "battle/guide_steps.h"
#include "core/event_bus.h"
#include "engine/scene/fields.h"
#include "ui/widgets/m_button.h"

namespace game {

void GameGuide::fields(Fields& f) {
    f("clickBtn", clickBtn);
    f("guideList", guideList);
}

void GameGuide::awake() {
    clickBtn->setEnabled(false);
    clickBtn->onClick.set(this, &GameGuide::goOn);
}

void GameGuide::showGuideStep(int step) {
    currentStep = step;
    // In two passes, because steps may share a text.
    for (const gameGuideView& view : guideList) {
        if (view.guideStep != step) view.guideText->setActive(false);
    }
    for (const gameGuideView& view : guideList) {
        if (view.guideStep == step) view.guideText->setActive(true);
    }
    clickBtn->setEnabled(goesOnByTap());
}

bool GameGuide::goesOnByTap() const {
    return currentStep == GuideStep::kPower || currentStep == GuideStep::kExperience ||
           currentStep == GuideStep::kTownHp;
}

void GameGuide::goOn() {
    // The next step is simply the number after this one, so tap steps must be followed directly by
    // their successors.
    if (goesOnByTap()) GEM().OnEvent(GameEventEnum::GameGuideNew, currentStep + 1);
}

}  // namespace game
