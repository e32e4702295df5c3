/*
 * Draws the reward cells and level badges of a track screen, and turns a reward list into what the
 * player receives. A cell is drawn from a Standing, a snapshot that decides its marks, its claim
 * button and what a tap on it says. To pay out, call grant first and pass its result to present
 * along with the original list, since only the original still tells whether it was a chest.
 */
#include "ui/meta/offers/reward_track.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/meta/chests/ui_box_opening_arg.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/common_screens.h"
#include "ui/widgets/entry_kind.h"

namespace game {

void RewardCell::fields(Fields& f) {
    f("resObj", resObj);
    f("lockImg", lockImg);
    f("getImg", getImg);
    f("getBtn", getBtn);
    f("desBtn", desBtn);
}

void RewardCell::clearHandlers() {
    getBtn->onClick.clear();
    desBtn->onClick.clear();
}

void RewardCell::draw(const ReduceList& award, const std::string& picture, const Standing& standing, Action<> claim) {
    RewardTrack::drawReward(*resObj, award, picture);
    // The snapshot is captured by value, so the answers stay as they were at this draw until the
    // next one. The chest preview comes first and therefore works on a locked track too.
    desBtn->onClick.set([award, standing] {
        if (RewardTrack::previewChest(award)) return;
        if (!standing.trackOpen) return showToast("key_9");
        if (standing.claimed) return showToast("tipText_battlepass_Received");
        if (standing.cursorLevel < standing.level) showToast("tipText_battlepass_ReceivePreviousRewards");
    });

    // With the cursor on this track at level 5, only the cell of level 5 gets a claim button; a
    // tap on level 6 asks for the earlier rewards first.
    const bool isNext = standing.cursorOnTrack && standing.cursorLevel == standing.level;
    const bool claimable = standing.trackOpen && !standing.claimed && isNext;
    lockImg->setActive(!standing.trackOpen);
    getImg->setActive(standing.trackOpen && standing.claimed);
    getBtn->gameObject().setActive(claimable);
    if (claimable) getBtn->onClick.set(std::move(claim));
}

void RewardCell::markClaimed() {
    getBtn->gameObject().setActive(false);
    getImg->setActive(true);
}

void LevelMarker::markerFields(Fields& f) {
    f("lvText", lvText);
    f("lvBg", lvBg);
    f("grapImg", grapImg);
    f("hLine", hLine);
    f("vLineLight", vLineLight);
    f("grayMat", grayMat);
    f("grayColor", grayColor);
    f("normalColor", normalColor);
}

void LevelMarker::drawMarker(int level, int reached) const {
    // With level 5 reached, the badges up to 5 are lit, only 5 has the line across, and 6 is gray.
    const bool lit = level <= reached;
    lvText->setText(std::to_string(level));
    lvBg->material = lit ? nullptr : grayMat;
    grapImg->color = lit ? normalColor : grayColor;
    hLine->setActive(level == reached);
    vLineLight->setActive(lit);
}

void RewardTrack::drawReward(awardObj& icon, const ReduceList& award, const std::string& picture) {
    // The list must not be empty, or at() throws.
    icon.init(award.at(0), award.size() == 1, picture);
}

ReduceList RewardTrack::grant(const ReduceList& award, const std::string& reason) {
    // The drawn outcome is kept, so that what is granted and what is shown are the same list.
    const ReduceList granted = StaticData::Instance().ChangeReduce(award);
    CommonTools::reduce(granted, true, reason);
    return granted;
}

void RewardTrack::present(const ReduceList& award, const ReduceList& granted) {
    if (!kindHas(award.at(0), "box")) return showGranted(granted);
    const int picture = GetConfig<DrawCardsConfigTable>()->GetRowData(award.front().id)->Icon;
    UIManager::Instance().ShowUI(kChestOpeningScreen, UIBoxOpeningArg{.linkId = picture, .reduce = granted});
}

bool RewardTrack::previewChest(const ReduceList& award) {
    if (!kindHas(award.at(0), "box")) return false;
    UIManager::Instance().ShowUI(kChestScreen, award);
    return true;
}

}  // namespace game
