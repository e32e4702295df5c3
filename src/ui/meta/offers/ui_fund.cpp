/*
 * Shows the growth fund as a list of steps with three tracks, sells the tracks, and marks the
 * entry that leads to it. A sale unlocks its track and sends UIFundReRresh, on which the open
 * screen redraws its buttons and visible rows and the entry works out its mark again. Which step
 * can be claimed is kept in GetAwardDB, and both the entry and the opening row read it from there.
 */
#include "ui/meta/offers/ui_fund.h"

#include <algorithm>

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/ids.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/meta/offers/fund_rows.h"
#include "ui/widgets/entry_kind.h"
#include "ui/widgets/new_pay_btn.h"
#include "ui/widgets/un_lock.h"

namespace game {
namespace {

constexpr const char* kFund = GetAwardDB::FundStr;

// Counts only materials linked to the diamond; entries of other kinds add nothing to the total.
int gemsIn(const ReduceList& award) {
    int gems = 0;
    for (const reduceArg& entry : award) {
        if (!kindHas(entry, "mat")) continue;
        if (DB::Mat().GetMatInfo(entry.id)->LinkId == MaterialId::Diamond) gems += entry.count.toInt();
    }
    return gems;
}

int stepToClaim() {
    // -1 means that no step can be claimed.
    return DB::GetAward().nowGetAwardData.valueOr(kFund).VIndex;
}

}  // namespace

void UIFund::fields(Fields& f) {
    RewardTrackScreen::fields(f);
    f("Btns", Btns);
    f("resImg", resImg);
    f("resCount", resCount);
}

bool UIFund::OnShow(const ShowArg&) {
    show();
    return true;
}

void UIFund::OnHide() {
    GEM().RemoveEvent(GameEventEnum::UIFundReRresh, this, &UIFund::freshShow);
    RewardTrackScreen::OnHide();
}

void UIFund::show() {
    isFresh = false;
    // Removed before it is added, so that showing the screen again does not leave it subscribed
    // twice.
    GEM().RemoveEvent(GameEventEnum::UIFundReRresh, this, &UIFund::freshShow);
    GEM().AddEvent(GameEventEnum::UIFundReRresh, this, &UIFund::freshShow);
    drawPurchases();
    initScroll();
}

void UIFund::freshShow() {
    // Makes initScroll redraw the rows in view instead of building the list anew, so the player
    // keeps their place.
    isFresh = true;
    drawPurchases();
    initScroll();
}

void UIFund::drawPurchases() {
    int track = 0;
    for (const Handle<newPayBtn>& button : Btns) {
        // Tracks count from 1 in the order of Btns, and each handler captures its own number by
        // value.
        ++track;
        button->sendAct = [track] {
            DB::GetAward().SetAwardUnLock(kFund, track);
            GEM().OnEvent(GameEventEnum::UIFundReRresh);
        };
        button->show();
        // Comes after show(), so that the button of a track already unlocked ends up hidden.
        button->gameObject().setActive(!DB::GetAward().GetAward(kFund)->getList.contains(track));
    }
}

void UIFund::addRows() {
    const auto steps = GetConfig<FundConfigTable>();
    int gems = 0;
    for (const auto& [id, step] : steps->Rows) {
        const getAwardParentObjArg row{.key = kFund,
                                       .id = id,
                                       .unLockIndex = DB::User().PlayerLv(),
                                       .award = {step->Award1.data(), step->Award2.data(), step->Award3.data()},
                                       .showImgPath = {step->Award1Img, step->Award2Img, step->Award3Img},
                                       .reduceThinkEvent = "GrowthFund"};
        // Adds up all steps and tracks, claimed or not, so the figure is what the whole fund
        // holds.
        for (const ReduceList& award : row.award) gems += gemsIn(award);
        list->Add(row);
    }
    resImg->setSprite(StaticData::Instance().matSpr.at(MaterialId::Diamond));
    resCount->setText(std::to_string(gems));
}

void UIFund::OnItemRender(ScrollListItem& item, const ListData& data, bool) {
    item.gameObject().get<getAwardParentObj>()->init(data.as<getAwardParentObjArg>());
}

// The row above the one to claim, or else above the first that is out of reach.
int UIFund::openingRow() const {
    const std::vector<int> ids = GetConfig<FundConfigTable>()->Rows.keys();
    const int next = stepToClaim();
    const int reached = DB::GetAward().GetAward(kFund)->unLockIndex;
    // With ids 5, 10, 15 and 20 and step 15 to claim, the match is index 2 and the result 1, the
    // row of 10. With nothing to claim and level 12 reached, 15 is again the match. A match on the
    // first row gives -1, the top; no match gives the last row.
    const auto row = std::ranges::find_if(ids, [=](int id) { return next == -1 ? id > reached : id == next; });
    return static_cast<int>(row - ids.begin()) - 1;
}

void FundTip::fields(Fields& f) {
    f("lockScript", lockScript);
    f("btn", btn);
    f("tipObj", tipObj);
}

void FundTip::awake() {
    show();
    GEM().RemoveEvent(GameEventEnum::UIFundReRresh, this, &FundTip::show);
    GEM().AddEvent(GameEventEnum::UIFundReRresh, this, &FundTip::show);
}

void FundTip::show() {
    // Hidden first, so that the early return for a locked entry leaves no mark showing.
    tipObj->setActive(false);
    if (lockScript && !lockScript->conditionIsMet()) return;
    // The order matters: the player's level is stored, the fund is worked out from GetAwardDB's
    // data, and only then is the step to claim read for the mark.
    DB::GetAward().SetAwardUnLockIndex(kFund, DB::User().PlayerLv());
    DB::GetAward().calFundData();
    btn->onClick.set([] { UIManager::Instance().ShowUI("UI/UIFund/UIFund.prefab"); });
    tipObj->setActive(stepToClaim() != -1);
}

}  // namespace game
