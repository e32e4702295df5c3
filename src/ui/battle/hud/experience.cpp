/*
 * Keeps the experience bar and offers a skill choice when it fills. Gains enter through
 * updateExpProgress, and offerLevelUp opens the choice or holds it back for update to retry.
 * toNextLevelExp then takes off the level's cost and starts the next level.
 */
#include <algorithm>

#include "battle/game_controller.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "core/static_data.h"
#include "engine/ui/rect_transform.h"
#include "ui/battle/ui_game.h"

namespace game {

void UIGame::resetExperience() {
    _playlevelConfigTable = GetConfig<PlayLevelConfigTable>();
    hadShowRouge = levelUpHeld_ = false;
    playLevelShowTime = 1;
    currentExpMax = _playlevelConfigTable->GetRowData(playLevelShowTime)->Experience;
    tempExpNum = 0;
    refreshImgProgress();
}

void UIGame::updateExpProgress(int exp) {
    // The bonus is rounded up: 10 experience at 0.25 gives 10 + 3 = 13.
    const int gain = exp + ceilToInt(battle().ememyExpPercent * static_cast<float>(exp));
    StaticData::Instance().tempCountExperAdd += gain;
    tempExpNum += gain;
    refreshImgProgress();
    offerLevelUp();
}

void UIGame::offerLevelUp() {
    // Letting go of a piece sends an empty gain, which asks again.
    const bool due = tempExpNum >= currentExpMax && !hadShowRouge && !StaticData::Instance().gridHeroClick;
    levelUpHeld_ = due && (battle().hadShowRougeSkillUi || battle().isOver());
    if (!due || levelUpHeld_) return;
    // Blocks a second offer for the same level until toNextLevelExp clears it.
    hadShowRouge = true;
    battle().showRougeChoice();
}

void UIGame::toNextLevelExp() {
    hadShowRouge = false;
    // The surplus carries over: 130 gathered for a level of 100 leaves 30.
    tempExpNum -= currentExpMax;
    // Past the end of the table every level takes as much as the last.
    if (const auto next = _playlevelConfigTable->GetRowData(++playLevelShowTime)) currentExpMax = next->Experience;
    // An empty gain redraws the bar and offers again if the surplus already fills the next level.
    updateExpProgress(0);
}

void UIGame::refreshImgProgress() {
    const float share = static_cast<float>(tempExpNum) / static_cast<float>(currentExpMax);
    expProgress->setSize(0, rectParent->size().x * std::min(share, 1.0f));
}

}  // namespace game
