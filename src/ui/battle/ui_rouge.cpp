/*
 * Holds the battle while the player takes one of the offered skill cards, then lets it go on.
 * OnShow draws the offer first and pauses only if there is something to choose; the UIRougeSure
 * event then reaches sureRouge, which adds the pick, resumes the battle and hides the screen. Both
 * refresh buttons meet in refresh, which draws again and sets up the next refresh. What the player
 * may still refresh depends on the settings store, the video flag in StaticData and refreshNums,
 * so these must change before refrePayText reads them.
 */
#include "ui/battle/ui_rouge.h"

#include "battle/battle_objects.h"
#include "battle/game_controller.h"
#include "battle/guide_steps.h"
#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "core/config_other.h"
#include "core/delay_function.h"
#include "core/event_bus.h"
#include "core/my_animation.h"
#include "core/static_data.h"
#include "data/center/prefs_operator.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/battle/select_box_rouge.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/new_pay_btn.h"
#include "ui/widgets/pooled_children.h"

namespace game {
namespace {

constexpr int kCardsPerOffer = 3;
constexpr int kMostDiamondRefreshes = 5;

}  // namespace

void UIRouge::fields(Fields& f) {
    UIBase::fields(f);
    f("boxList", boxList);
    f("boxTip", boxTip);
    f("aniObj", aniObj);
    f("diamondBtn", diamondBtn);
    f("refreshBtn", refreshBtn);
    f("diamondPic", diamondPic);
    f("dimaondBtnPanel", dimaondBtnPanel);
    f("diamondText", diamondText);
    f("wuxianShuaxin", wuxianShuaxin);
    f("firstDiamond", firstDiamond);
    f("addDiamond", addDiamond);
    f("hideBtn", hideBtn);
    f("notList", notList);
}

// Fading back in makes an image opaque, so those that are meant to be translucent stay out of it by their layer.
void UIRouge::awake() {
    picList = gameObject().getAllInChildren<Image>();
    std::erase_if(picList,
                  [](const Handle<Image>& image) { return image->gameObject().layer() == layerOf("AstarObs"); });
    textList = gameObject().getAllInChildren<Label>();
}

bool UIRouge::OnShow(const ShowArg& obj) {
    // An argument that is not an int leaves the kind of the last opening in place.
    if (const int* kind = obj.as<int>()) isBoxRouge = *kind;
    // With nothing to offer the screen refuses to open, and the battle has to be let go here
    // because no card will do it.
    if (!showRougeBox()) {
        resumeBattle();
        return false;
    }

    // Removed first, so that showing the screen again leaves a single subscription and a pick is
    // added once.
    GEM().RemoveEvent(GameEventEnum::UIRougeSure, this, &UIRouge::sureRouge);
    GEM().AddEvent(GameEventEnum::UIRougeSure, this, &UIRouge::sureRouge);
    battle().setColor(true, ConfigOther::i().rougeTransparentColor);
    // setColor flips this state, so it has to start at false for the screen to come out opaque.
    isHideState = false;
    setColor();
    MyAnimation::Create(aniObj, false, nullptr, {"uirouge"});
    showBoxTip();

    hideBtn->onClick.set(this, &UIRouge::setColor);
    refreshBtn->sendAct = {this, &UIRouge::refreshByVideo};
    diamondBtn->sendAct = {this, &UIRouge::refreshByDiamonds};
    refrePayText();
    // This has to follow refrePayText, which switches both buttons by its own rules and would
    // bring them back.
    if (PrefsOperator::GetInt(kSeenKey) == 0) {
        diamondBtn->gameObject().setActive(false);
        refreshBtn->gameObject().setActive(false);
        PrefsOperator::SetInt(kSeenKey, 1);
        PrefsOperator::Save();
    }

    GEM().OnEvent(GameEventEnum::GameStatePause, true);
    return UIBase::OnShow(obj);
}

// Moving the experience bar on may show this screen again, from inside this call.
void UIRouge::OnHide() {
    // Comes before the events below: a pick reopened by levelExperienceNext subscribes anew, and
    // removing afterwards would cut it off.
    GEM().RemoveEvent(GameEventEnum::UIRougeSure, this, &UIRouge::sureRouge);
    if (isBoxRouge == 0) {
        GEM().OnEvent(GameEventEnum::levelExperienceNext);
    } else if (std::exchange(StaticData::Instance().isBoxRougeNeedShowGuide, false)) {
        GEM().OnEvent(GameEventEnum::GameGuideNew, GuideStep::kExperience);
        battle().setGuideState(true);
    }
    UIBase::OnHide();
}

// -- The offer

bool UIRouge::showRougeBox() {
    const SkillOffer offer =
        isBoxRouge != 0 ? battle().getRandomBoxList(isBoxRouge) : battle().getRandomSKillList(kCardsPerOffer);
    // Cards beyond the offer are switched off: with three cards and two skills, the third one
    // disappears.
    for (std::size_t i = 0; i < boxList.size(); ++i) {
        boxList[i]->gameObject().setActive(i < offer.size());
        if (i < offer.size())
            boxList[i]->init(GetConfig<SkillConfigTable>()->GetRowData(offer[i]->SkillId), offer[i], true);
    }
    return !offer.empty();
}

void UIRouge::showBoxTip() {
    boxTip->gameObject().setActive(isBoxRouge != 0);
    boxTip->onClick.set([] { UIManager::Instance().ShowUI("UI/UiRouge/uiRougeBoxDes.prefab"); });
    if (isBoxRouge != 0) loadSpriteInto(boxTip->image(), closedBoxPicture(isBoxRouge - kBoxTagBase));
}

// The battle resumes before the screen hides, because hiding may bring up the next pick at once,
// and a later resume would undo that pick's pause.
void UIRouge::sureRouge(const skillRouge& pick) {
    battle().addRouge(pick, false);
    resumeBattle();
    HideSelf();
}

void UIRouge::resumeBattle() {
    battle().hadShowRougeSkillUi = false;
    GEM().OnEvent(GameEventEnum::GameStatePause, false);
    battle().setColor(false, ConfigOther::i().rougeTransparentColor);
}

// -- Refreshing

void UIRouge::refreshByVideo() {
    StaticData::Instance().isAdRelife = true;
    refreshNums = 1;
    refresh("ad");
}

void UIRouge::refreshByDiamonds() {
    PrefsOperator::SetInt(kRefreshedKey, 1);
    PrefsOperator::Save();
    ++refreshNums;
    refresh("diamond");
}

// The report goes out even when the new draw is empty, in which case the screen closes without a
// pick.
void UIRouge::refresh(const char* paidWith) {
    const bool offered = showRougeBox();
    refrePayText();
    ThinkSend::Refresh_Skill(paidWith);
    if (offered) return;
    resumeBattle();
    HideSelf();
}

// While the free refresh is unused, only the diamond button shows, without a price. After that the
// video button stands alone until it is used, and its refresh sets refreshNums to 1. With the
// default prices the diamond refreshes then cost 30, 40, 50, 60 and 70; the last one raises
// refreshNums to 6, past the limit, and the button goes away.
void UIRouge::refrePayText() {
    const bool isFree = PrefsOperator::GetInt(kRefreshedKey) == 0;
    const bool videoUsed = StaticData::Instance().isAdRelife;
    if (isFree) refreshNums = 0;
    diamondBtn->payStr = isFree ? "mat=4_0" : fmt::format("mat=4_-{0}", firstDiamond + addDiamond * (refreshNums - 1));

    refreshBtn->gameObject().setActive(!isFree && !videoUsed);
    diamondBtn->gameObject().setActive(isFree || (videoUsed && refreshNums <= kMostDiamondRefreshes));
    diamondBtn->show();
    diamondPic->setActive(refreshNums != 0);

    // Each new offer starts locked. The delay runs on unscaled time, so a stopped game clock can't
    // keep the lock on.
    setButtonEnable(false);
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime({this, &UIRouge::unlockButtons}, gameObject(),
                                                            selectBoxRouge::kLockSeconds);
}

void UIRouge::setButtonEnable(bool flag) {
    dimaondBtnPanel->setActive(!flag);
    hideBtn->setEnabled(flag);
}

// -- Looking at the board

void UIRouge::setColor() {
    isHideState = !isHideState;
    const float alpha = isHideState ? 1 : ConfigOther::i().rougeTransparentColor;
    for (const Handle<Image>& image : picList) image->setAlpha(alpha);
    for (const Handle<Label>& text : textList) text->setAlpha(alpha);
    // Has to come last, since an image of notList may be in picList too and would keep the
    // see-through alpha.
    for (const Handle<Image>& image : notList) image->setAlpha(1);
    setDarkBg(isHideState);
}

void UIRouge::setDarkBg(bool flag) {
    GEM().OnEvent(GameEventEnum::GameRougeDarkShow, flag);
}

}  // namespace game
