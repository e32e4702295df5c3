/*
 * Nudges an idle player between rounds. runIdleHints keeps two timers in unscaled time, one that
 * plays the fight button's clip and one that points the arrow at it. showArrowTip decides whether
 * the arrow may appear, and holding a piece resets both timers.
 */
#include "battle/game_controller.h"
#include "core/static_data.h"
#include "engine/anim/clip_player.h"
#include "ui/battle/ui_game.h"
#include "ui/widgets/m_button.h"

namespace game {
namespace {

constexpr float kIdleSeconds = 3;
constexpr float kSecondsBetweenNudges = 5;
constexpr Vec3 kArrowAbove{0, 200, 0};

}  // namespace

void UIGame::runIdleHints() {
    if (battle().isGuideIng || !isBetweenRounds()) return;
    if (StaticData::Instance().gridHeroClick) {
        fightBtnTimeCount = showArrrowTime = 0;
        stopArrowAni();
        stopFightAnimation();
        return;
    }

    fightBtnTimeCount += Time::unscaledDelta();
    if (fightBtnTimeCount >= kIdleSeconds) {
        // Starting again at 3 - 5 = -2 makes the next nudge come 5 seconds later, while the first
        // takes 3.
        fightBtnTimeCount = kIdleSeconds - kSecondsBetweenNudges;
        _fightAnimator->setEnabled(true);
        _fightAnimator->play("FightBtn");
    }

    if (!canShowArrow) return;
    showArrrowTime += Time::unscaledDelta();
    if (showArrrowTime >= kIdleSeconds) {
        showArrrowTime = 0;
        pointArrowAt(fightBtn->gameObject());
    }
}

// The arrow is for a player who can buy nothing more.
void UIGame::showArrowTip(bool flag) {
    const GameController& game = battle();
    // The arrow needs a player who lacks the power for the next hero or has no free slot for it.
    canShowArrow =
        flag && !game.isGameFight && (game.power() < game.getCurrenPower() || game.getCancreatePos() == kNoSlot);
    showArrrowTime = 0;
    if (!canShowArrow) stopArrowAni();
}

void UIGame::stopFightAnimation() {
    _fightAnimator->setEnabled(false);
    // A disabled animator leaves its pose standing.
    fightBtn->gameObject().setLocalScale(1);
    fightBtn->gameObject().setLocalRotation(0);
}

void UIGame::playArrowAni(const Handle<GameObject>& parent, Vec3 position, bool turnUp) {
    // The parent comes first because the position set below is local to it.
    ArrowObj->setParent(parent);
    ArrowObj->setActive(true);
    ArrowObj->setLocalPosition(position);
    ArrowObj->setAsLastSibling();
    // A negative y scale turns the arrow upside down.
    ArrowObj->setLocalScale(Vec3(1, turnUp ? -1 : 1, 1));
}

void UIGame::pointArrowAt(const GameObject& target) {
    // The arrow becomes the target's sibling, so the target's local position can be used as it is,
    // 200 units higher.
    playArrowAni(target.parent(), target.localPosition() + kArrowAbove, false);
}

}  // namespace game
