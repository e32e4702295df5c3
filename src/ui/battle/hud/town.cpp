/*
 * Keeps the town's hit points and mirrors them into StaticData. Changes come in as deltas or, on a
 * revive, as a share of the maximum, and each path ends in resetHpText, which redraws the number
 * and the bar.
 */
#include <algorithm>

#include "battle/game_controller.h"
#include "core/my_animation.h"
#include "core/sound_controller.h"
#include "core/static_data.h"
#include "data/center/prefs_operator.h"
#include "engine/ui/label.h"
#include "ui/battle/ui_game.h"

namespace game {

void UIGame::setFullHp(int hp) {
    // From zero, updateMaxHp adds the same amount to both numbers, so the town starts full.
    currentHp = totalHp = 0;
    updateMaxHp(hp);
}

void UIGame::updateHpNum(int delta) {
    if (delta < 0) flashHit();
    currentHp += delta;
    StaticData::Instance().currentTownHp = currentHp;
    currentHp = std::min(currentHp, totalHp);
    // The exchange runs only at zero or below, so later hits on a fallen town don't report the
    // fall again.
    if (currentHp <= 0 && !std::exchange(hadShowLose, true)) handleFall();
    resetHpText();
}

void UIGame::updateMaxHp(int delta) {
    StaticData& hub = StaticData::Instance();
    hub.currentTownHp = currentHp += delta;
    hub.currentTownHpMax = totalHp += delta;
    resetHpText();
}

void UIGame::updateHpPercent(float share) {
    // Lets the next fall be dealt with.
    hadShowLose = false;
    StaticData::Instance().currentTownHp = currentHp = toInt(static_cast<float>(totalHp) * share);
    resetHpText();
}

void UIGame::flashHit() {
    hitObj->setActive(true);
    soundController::Instance().PlayEffect("Sound/player_hit.mp3");
    MyAnimation::Create(hitObj, false, {this, [this] { hitObj->setActive(false); }}, {"shoushang"});
}

void UIGame::handleFall() {
    const bool offerRevive =
        std::exchange(isFirst, false) && PrefsOperator::GetInt(GameController::kLeftABattleKey) != 0;
    if (offerRevive) return battle().showRelife();
    battle().showGameState(false);
}

void UIGame::resetHpText() {
    const int shown = std::max(currentHp, 0);
    hpText->setText(fmt::format("{0}/{1}", shown, totalHp));
    // With maxProgress at 390, 50 of 200 points gives a width of 97.5.
    progressImg->setSize(0, maxProgress * (static_cast<float>(shown) / static_cast<float>(totalHp)));
}

}  // namespace game
