// The board's part in the tutorial of the first battle. The battle screen moves from step to step; the board says
// when a step is done, and which slots may be touched.
#include <algorithm>

#include "battle/game_controller.h"
#include "battle/grid_obj.h"
#include "battle/guide_steps.h"
#include "battle/hero_obj.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "core/event_bus.h"
#include "data/db.h"

namespace game {
namespace {

// Only announces the step. currentGuideStep changes when setGuideStep is called, and the
// conditions below read that value.
void goToStep(int step) {
    GEM().OnEvent(GameEventEnum::GameGuideNew, step);
}

}  // namespace

void GameController::beginGuide() {
    skillFirst = GetConfig<GamePlayConst>()->newPlayerHeroSkillList;
    // Outlasts the tutorial: setGuideStep ends isGuideIng but leaves this set, so the promised
    // skills in skillFirst can still turn up in later offers of the battle.
    isFirstPlayGame = true;
    DB::User().setMGameGuide(true);
    isGuideIng = true;
    GEM().OnEvent(GameEventEnum::GameGuideShowControll, true);
    goToStep(GuideStep::kFirstHero);
}

void GameController::setGuideStep(int step) {
    currentGuideStep = step;
    // From here on isGuideObj lets the player touch every slot again.
    if (step == GuideStep::kOver) isGuideIng = false;
}

// Runs when a hero has landed. With showGuide the hero was bought for the tutorial, and the first
// merge is next. Otherwise a hero that lands during that step is taken as its result.
void GameController::guideAfterHero(bool showGuide) {
    if (showGuide) {
        GEM().OnEvent(GameEventEnum::GameGuideShowControll, false);
        goToStep(GuideStep::kFirstMerge);
    } else if (isGuideIng && currentGuideStep == GuideStep::kFirstMerge) {
        goToStep(GuideStep::kSecondMerge);
    }
}

void GameController::guideAfterBox() {
    if (!isGuideIng) return;
    // createBox has counted the box already, so the second one to come makes a pair to merge. The
    // box that comes out of that merge then lands in the other branch.
    if (guideBoxNum == 2 && currentGuideStep == GuideStep::kSecondMerge) {
        goToStep(GuideStep::kMergeBoxes);
    } else if (currentGuideStep == GuideStep::kMergeBoxes) {
        goToStep(GuideStep::kOpenBox);
    }
}

bool GameController::isGuideObj(Vec2i pos) const {
    // During the tutorial only the slots highlighted last may be touched. With an empty sendView
    // that is none of them.
    return !isGuideIng || std::ranges::count(sendView, pos, &slicingView::pos) > 0;
}

Handle<HeroObj> GameController::findGridEntity(const GridObj& grid, bool /*canFindEnemy*/) const {
    return isGuideObj({grid.row, grid.column}) ? returnGridEntity(grid) : nullptr;
}

void GameController::sendGuideSlicing(bool isBox) {
    OrderedMap<int, std::vector<Handle<HeroObj>>> byId;
    for (const Handle<HeroObj>& piece : hero) {
        // Without isBox, boxes of grade 1 take part too, grouped under their own id.
        if (piece->mergeLv == 1 && (!isBox || piece->isBox())) byId[piece->herodId].push_back(piece);
    }
    for (const auto& [id, pieces] : byId) {
        // The first id with two pieces wins. Ids 3, 7 and 7 highlight both pieces of 7.
        if (pieces.size() >= 2) return highlight({pieces[0], pieces[1]});
    }
    highlight({});
}

void GameController::sendGuideSlicingClickBox() {
    const auto box = std::ranges::find_if(hero, &HeroObj::isBox);
    highlight(box == hero.end() ? std::vector<Handle<HeroObj>>() : std::vector{*box});
}

// sendView serves two ends: the event shows these slots, and isGuideObj unlocks them. An empty
// list is logged but still sent.
void GameController::highlight(const std::vector<Handle<HeroObj>>& pieces) {
    sendView.clear();
    for (const Handle<HeroObj>& piece : pieces) sendView.push_back({piece->slot(), "Assets/GameObj/Hero/gridSlicing"});
    if (sendView.empty()) logError("GameGuideNewSlicing sendView is null ");
    GEM().OnEvent(GameEventEnum::GameGuideNewSlicing, sendView);
}

}  // namespace game
