/*
 * Draws a pack chain's entry and the screen that sells its pack. GiftTip takes the current pack
 * from GiftDB at each refresh and opens UIGift with that record, so both count down from the same
 * start time. A sale or an expiry first settles the chain in GiftDB and then sends UIGiftTips with
 * the group's id, on which the matching entry redraws itself. Rewards and the next offer wait
 * until the screen has hidden, when uiGiftCloseAct queues them.
 */
#include "ui/meta/offers/gift_packs.h"

#include <algorithm>

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/common_screens.h"
#include "ui/widgets/label_countdown.h"
#include "ui/widgets/new_pay_btn.h"
#include "ui/widgets/pooled_children.h"

namespace game {
namespace {

constexpr const char* kGiftScreen = "UI/UIGift/UIGift.prefab";

bool isTimed(const giftTimeArg& pack) {
    return pack.showTime != giftTimeArg::kNoLimit;
}

// Kept between 0 and showTime. With startTime 1000 and showTime 600, a clock at 1100 gives 500 and
// one at 1700 gives 0; a clock set back to 900 gives 600, not 700. Call it only for a timed pack.
std::int64_t secondsLeft(const giftTimeArg& pack) {
    const std::int64_t left = pack.startTime + pack.showTime - TimeThread::Instance().crr_Time;
    return std::max<std::int64_t>(std::min<std::int64_t>(left, pack.showTime), 0);
}

bool wasSeen(int packId) {
    return std::ranges::count(DB::Gift().dontShowRedGiftID, packId) > 0;
}

}  // namespace

void UIGift::fields(Fields& f) {
    UIBase::fields(f);
    f("topText", topText);
    f("goodsTips", goodsTips);
    f("timeObj", timeObj);
    f("timeShow", timeShow);
    f("awardLayoutObj", awardLayoutObj);
    f("buyBtn", buyBtn);
    f("awardObj", awardObj);
    f("pictures", pictures);
}

// Clears what the last showing left before it looks at the argument, so a refused call leaves no
// old countdown or icons. It refuses an empty record too, which calGift may return when a chain
// has nothing to offer.
bool UIGift::OnShow(const ShowArg& obj) {
    info = {};
    isBuy = false;
    stopLabelCountdown(countdown_);
    freePooledChildren(awardLayoutObj);
    const auto* given = obj.as<Record<giftTimeArg>>();
    if (!given || !*given) return false;

    const Record<giftTimeArg> pack = *given;
    info = GetConfig<GiftConfigTable>()->GetRowData(pack->infoId);
    bindKey(topText, info->TopTitle);
    bindKey(goodsTips, info->GoodsTitle);
    for (const GiftPicture& picture : pictures) picture.obj->setActive(picture.infoId == info->Id);

    timeObj->setActive(isTimed(*pack));
    if (isTimed(*pack)) {
        countdown_ = startLabelCountdown(timeShow, timeType::cd, secondsLeft(*pack), {this, &UIGift::onExpired});
    }

    buyBtn->payStr = info->Pay;
    buyBtn->awardStr = info->Award;
    buyBtn->thinkEventType = info->LogType;
    // The strings must be set before show(), and the icons below are made from the award list that
    // the button holds after it.
    buyBtn->show();
    for (const reduceArg& entry : buyBtn->award) addAwardIcon(awardObj, awardLayoutObj, entry);
    buyBtn->sendAct = {this, [this, pack] { onBought(pack); }};
    return true;
}

// The event goes out after the chain has moved on, because the entry reads GiftDB as soon as it
// hears it. HideSelf comes last, when isBuy and granted_ are ready for uiGiftCloseAct.
void UIGift::onBought(const Record<giftTimeArg>& pack) {
    isBuy = true;
    granted_ = buyBtn->award;
    // If the pack ran out while the store was open, the sale must not use up its successor.
    if (DB::Gift().calGift(info->GroupId) == pack) DB::Gift().buyGift(info->GroupId);
    GEM().OnEvent(GameEventEnum::UIGiftTips, info->GroupId);
    HideSelf();
}

void UIGift::onExpired() {
    // Called for its effect on the chain; the entry fetches the pack for itself on the event.
    DB::Gift().calGift(info->GroupId);
    GEM().OnEvent(GameEventEnum::UIGiftTips, info->GroupId);
    HideSelf();
}

void UIGift::OnHide() {
    UIBase::OnHide();
    StaticData::Instance().startPop({this, &UIGift::uiGiftCloseAct});
}

void UIGift::uiGiftCloseAct() {
    // Only a sale sets the flag, and reading it also clears it, so a plain close or a second call
    // queues nothing.
    if (!std::exchange(isBuy, false)) return;
    StaticData& hub = StaticData::Instance();
    hub.addOpenUIAct("UIAward",
                     [rewards = granted_, reason = buyBtn->thinkEventType] { showGranted(rewards, reason); });
    if (!info->CanShowNextUI) return;
    // calGift runs when this step's turn comes, not when it is queued, so the pack shown is the
    // one on offer by then.
    hub.addOpenUIAct("UIGift",
                     [group = info->GroupId] { UIManager::Instance().ShowUI(kGiftScreen, DB::Gift().calGift(group)); });
}

void GiftTip::fields(Fields& f) {
    f("groupId", groupId);
    f("timeShow", timeShow);
    f("topTitle", topTitle);
    f("btn", btn);
    f("redTip", redTip);
}

void GiftTip::awake() {
    DB::Gift().calGift(groupId);
    GEM().AddEvent(GameEventEnum::UIGiftTips, this, &GiftTip::canRefresh);
}

void GiftTip::onDestroy() {
    stopLabelCountdown(countdown_);
}

void GiftTip::canRefresh(int needRefreshId) {
    if (needRefreshId == groupId) refresh();
}

// Also the countdown's own expiry handler, which is how the entry moves on to the next pack. The
// old click handler and countdown go first, so that neither outlives its pack when the chain is
// empty.
void GiftTip::refresh() {
    const Record<giftTimeArg> pack = DB::Gift().calGift(groupId);
    btn->onClick.clear();
    stopLabelCountdown(countdown_);
    if (!pack) return gameObject().setActive(false);

    showRes(pack->infoId);
    bindKey(topTitle, GetConfig<GiftConfigTable>()->GetRowData(pack->infoId)->GoodsTitle);
    btn->onClick.set(Action<>{this, [this, pack] { open(pack); }});
    if (!timeShow) return;
    timeShow->gameObject().parent()->setActive(isTimed(*pack));
    if (!isTimed(*pack)) return;
    countdown_ = startLabelCountdown(timeShow, timeType::cd, secondsLeft(*pack), {this, &GiftTip::refresh}, true);
}

void GiftTip::open(const Record<giftTimeArg>& pack) {
    UIManager::Instance().ShowUI(kGiftScreen, pack);
    // The check keeps an id from being listed twice; showRes then finds it there and puts the dot
    // out at once.
    if (!wasSeen(pack->infoId)) DB::Gift().dontShowRedGiftID.push_back(pack->infoId);
    showRes(pack->infoId);
}

void GiftTip::showRes(int id) {
    if (redTip) redTip->setActive(!wasSeen(id));
}

}  // namespace game
