/*
 * Walks the player through a chest's rewards, paced by two box animations and two buttons.
 * OnShow() splits the list: realReduce keeps everything for the result screen, showReduce holds
 * what is revealed one by one. show() takes one entry per call and draws it twice through
 * stepShow(), first when the animation starts and again when it ends. The buttons lead back to
 * show() or straight to openReward().
 */
#include "ui/meta/chests/ui_box_opening.h"

#include <algorithm>

#include "boot/ui_manager.h"
#include "core/sound_controller.h"
#include "data/db.h"
#include "engine/assets/assets.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/meta/chests/ui_box_opening_arg.h"
#include "ui/meta/heroes/ui_hero_obj.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/m_button.h"
#include "util/engine_anima_tool.h"

namespace game {

namespace {

// "bx" is baoxiang, a chest; "chouka" is to draw a card.
constexpr const char* kChestArrives = "UI_bx_show";
constexpr const char* kChestGivesCard = "UI_bx_chouka";

}  // namespace

void UIBoxOpening::fields(Fields& f) {
    UIBase::fields(f);
    f("boxAnima", boxAnima);
    f("boxImg", boxImg);
    f("boxState1", boxState1);
    f("boxState2", boxState2);
    f("countText", countText);
    f("continueBtn", continueBtn);
    f("soonOpenBtn", soonOpenBtn);
    f("normalShow", normalShow);
    f("awardObj", awardObj);
    f("heroShow", heroShow);
    f("hero", hero);
}

bool UIBoxOpening::OnShow(const ShowArg& obj) {
    boxExpMat = DB::Mat().getMat("cardBoxLvExp");
    const auto* chest = obj.as<UIBoxOpeningArg>();
    if (!chest) return true;

    showReduce = realReduce = chest->reduce;
    // The experience gets no reveal of its own, and the counter leaves it out too.
    std::erase_if(showReduce, [this](const reduceArg& entry) { return entry.id == boxExpMat->id; });
    showIndex = 0;
    showCountLeft();

    // Clamps the number to the list and turns it into an index: with 5 pictures, 0 gives index 0
    // and 9 gives index 4. The list needs at least one entry, or at() throws.
    const boxAllPic& pictures = boxImg.at(std::max(1, std::min(chest->linkId, static_cast<int>(boxImg.size()))) - 1);
    boxState1->setSprite(pictures.state1);
    boxState2->setSprite(pictures.state2);

    // Rewards stay out of sight until the first card animation ends.
    heroShow->parent()->setActive(false);
    showButtons(false);
    soonOpenBtn->onClick.set(this, &UIBoxOpening::openReward);
    continueBtn->onClick.set(this, [this] {
        showButtons(false);
        show();
    });
    // Only here do both buttons appear. After a reveal just continueBtn comes back, so skipping is
    // offered until the first reward is taken.
    boxAnima->addNoFrameAct(kChestArrives, {this, [this] { showButtons(true); }});
    boxAnima->Play(kChestArrives);
    return true;
}

void UIBoxOpening::show() {
    if (showIndex >= std::ssize(showReduce)) return openReward();

    // Both values are copied for the callback, since showIndex has already moved on when it runs.
    const int index = showIndex++;
    const int count = showReduce[index].count.toInt();
    soundController::Instance().PlayEffect("Sound/open_chest.mp3", false);
    boxAnima->Play(kChestGivesCard);
    boxAnima->addNoFrameAct(kChestGivesCard, {this, [this, index, count] {
                                                  heroShow->parent()->setActive(true);
                                                  stepShow(index, count, false);
                                                  continueBtn->gameObject().setActive(true);
                                              }});
    stepShow(index, count, true);
    showCountLeft();
}

void UIBoxOpening::stepShow(int index, int count, bool needShowReduceCount) {
    const reduceArg& entry = showReduce.at(index);
    heroShow->setActive(isHeroCard(entry));
    normalShow->setActive(!isHeroCard(entry));
    if (!isHeroCard(entry)) {
        awardObj->init(entry);
    } else if (needShowReduceCount) {
        hero->initCount(entry.id, count);
    } else {
        hero->initShowPiece(entry.id, count);
    }
}

void UIBoxOpening::openReward() {
    UIManager::Instance().ShowUI("UI/UIBoxOpenEnding/UIBoxOpenEnding.prefab", realReduce);
    HideSelf();
}

void UIBoxOpening::showButtons(bool visible) {
    continueBtn->gameObject().setActive(visible);
    soonOpenBtn->gameObject().setActive(visible);
}

void UIBoxOpening::showCountLeft() {
    // With 3 rewards it reads 3 at first, then 2 as soon as the first reveal starts.
    countText->setText(std::to_string(std::ssize(showReduce) - showIndex));
}

}  // namespace game
