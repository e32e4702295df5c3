/*
 * Fills the ring with skills picked in the battle, runs a light round it and stores the skill it
 * stops on. OnShow fills the slots and playAni draws the stopping point in advance, so update only
 * carries the light there step by step. stopTurn then saves the result, shows its caption and
 * brings up the button that leads home.
 */
#include "ui/battle/ui_skill.h"

#include <algorithm>

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "boot/scene_manager.h"
#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/battle/skill_text.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/pooled_children.h"
#include "ui/widgets/skill_add.h"

namespace game {
namespace {

constexpr int kFirstLowerSlot = 3;
constexpr int kLastLowerSlot = 10;
constexpr Vec3 kCaptionLift{0, 60, 0};

}  // namespace

void UiSkill::fields(Fields& f) {
    UIBase::fields(f);
    f("listSkill", listSkill);
    f("trunImgTran", trunImgTran);
    f("okBtn", okBtn);
    f("textFrame", textFrame);
    f("textFrame2", textFrame2);
    f("iconImg1", iconImg1);
    f("iconImg2", iconImg2);
    f("textStr", textStr);
    f("textStr2", textStr2);
    f("dTimeMove", dTimeMove);
    f("dTimeMove2", dTimeMove2);
}

bool UiSkill::OnShow(const ShowArg&) {
    initSkill();
    playAni();
    okBtn->onClick.set(this, &UiSkill::goHome);
    return true;
}

// With fewer picks than slots, each pick gets a slot in order and random repeats fill the rest: 5
// picks in 12 slots take slots 0 to 4, and 5 to 11 are drawn. Otherwise every slot is drawn at
// random, so a pick may appear twice or be left out. Without picks the slots stay as they are.
void UiSkill::initSkill() {
    const std::vector<skillRouge>& picks = battle().skillRougeList;
    if (picks.empty()) return;
    const bool roomForAll = picks.size() < listSkill.size();
    for (std::size_t i = 0; i < listSkill.size(); ++i) {
        listSkill[i]->gameObject().setLocalScale(1);
        listSkill[i]->initBySkillId(roomForAll && i < picks.size() ? picks[i] : pickRandom(picks));
    }
}

void UiSkill::playAni() {
    textFrame->setActive(false);
    textFrame2->setActive(false);
    okBtn->gameObject().setActive(false);
    beginMove = true;
    // The light already stands on slot 0, so the first step goes to slot 1.
    moveLightTo(0);
    trunNum = 1;
    randomTurn = randomRange(3, 5);
    finalTrunNum = randomRange(0, static_cast<int>(listSkill.size()));
    tempRandomTurn = 0;
    tempMoveTime = dTimeMove;
}

// Takes at most one step a frame. With 12 slots, 3 whole turns and slot 5 as the goal, the light
// makes 11, 12 and 12 steps, then 6 more from slot 0 to 5: 41 steps, or a little over 8 seconds at
// 0.2 each.
void UiSkill::update() {
    if (!beginMove) return;
    tempTime += Time::delta();
    if (tempTime < tempMoveTime) return;
    tempTime = 0;
    moveLightTo(trunNum);
    // Checked after the move, so the light rests on the slot whose skill is stored.
    if (tempRandomTurn == randomTurn && trunNum == finalTrunNum) return stopTurn();

    if (++trunNum < std::ssize(listSkill)) return;
    trunNum = 0;
    if (++tempRandomTurn == randomTurn) tempMoveTime = dTimeMove2;
}

void UiSkill::moveLightTo(int slot) {
    trunImgTran->setPosition(listSkill.at(slot)->gameObject().position());
}

void UiSkill::stopTurn() {
    beginMove = false;
    okBtn->gameObject().setActive(true);
    const skillAdd& slot = *listSkill[finalTrunNum];
    const skillRouge& kept = slot.skillRouge;
    // The order of the three parts is the stored format: skill 12, count 1 and config 3 become
    // "12_1_3".
    DB::User().setReserveSkill(fmt::format("{0}_{1}_{2}", kept.skillId, kept.nums, kept.skillconfigid));
    setTextStr(slot);
}

void UiSkill::setTextStr(const skillAdd& slot) {
    // Both ends count: slots 3 to 10 use the second caption, the others the first.
    const bool lower = finalTrunNum >= kFirstLowerSlot && finalTrunNum <= kLastLowerSlot;
    GameObject& frame = lower ? *textFrame2 : *textFrame;
    frame.setActive(true);
    frame.setLocalPosition(slot.gameObject().localPosition() + kCaptionLift);
    keepInsideRing(frame);
    loadSpriteInto(lower ? iconImg2 : iconImg1,
                   GetConfig<SkillConfigTable>()->GetRowData(slot.skillRouge.skillId)->Icon);
    bindSkillText(lower ? textStr2 : textStr, slot.skillRouge);
}

// A caption over a slot near the side of the ring would stick out of the panel, so its bubble slides inward and its
// tail still points at the slot.
void UiSkill::keepInsideRing(const GameObject& caption) {
    RectTransform* ring = caption.parent() ? RectTransform::of(*caption.parent()) : nullptr;
    const Handle<GameObject> speech = caption.find("Speech");
    const Handle<GameObject> tail = caption.find("Speech/Tail");
    if (!ring || !speech || !tail) return;
    RectTransform& bubble = *RectTransform::of(*speech);
    RectTransform& pointer = *RectTransform::of(*tail);
    const float x = caption.localPosition().x;
    // In a ring 700 wide, a bubble of 300 may move 200 to either side. A caption at x = 280 gets a
    // shift of -80; the tail is a child of the bubble, so it moves 80 the other way to stay at
    // 280. A bubble wider than the ring has a reach of 0 and is centred.
    const float reach = std::max(0.0f, (ring->size().x - bubble.size().x) * 0.5f);
    const float shift = std::clamp(x, -reach, reach) - x;
    bubble.setAnchoredPosition({shift, bubble.anchoredPosition().y});
    pointer.setAnchoredPosition({-shift, pointer.anchoredPosition().y});
}

void UiSkill::goHome() {
    HideSelf();
    SceneManager::Instance().SceneLoad(kMainScene);
}

}  // namespace game
