/*
 * Sells the three tiers of the first-purchase offer and pays out each one's three days. Everything
 * is worked out from marks in the settings store: bought, time of purchase, viewed, and claimed
 * for each day. Each action writes its marks first and then calls refreshPayAndRewardBtn, which
 * reads them back to set the buttons, red dots and rows. showPayId and getReawardNum hold the tier
 * in view and the day that the claim button will pay.
 */
#include "ui/meta/offers/ui_first_pay.h"

#include <algorithm>
#include <array>

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "core/language_manager.h"
#include "core/time_thread.h"
#include "data/center/prefs_operator.h"
#include "data/db.h"
#include "engine/assets/assets.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/meta/offers/first_pay_rows.h"
#include "ui/widgets/common_screens.h"
#include "ui/widgets/new_pay_btn.h"

namespace game {
namespace {

constexpr std::array kTiers{1, 2, 3};
constexpr std::array kDays{1, 2, 3};
// A tier's row in the table of products is this plus its number.
constexpr int kTierProductBase = 200;

std::string tierKey(std::string_view prefix, int tier) {
    return fmt::format("{0}_{1}", prefix, tier);
}

std::string dayKey(int tier, int day) {
    // Tier 2, day 3 gives "getRewardDay_2_3". The keys are saved on the player's device, so
    // changing their form would lose existing marks.
    return fmt::format("{0}_{1}_{2}", UIFirstPay::getRewardDay, tier, day);
}

bool isBought(int tier) {
    return PrefsOperator::GetBool(tierKey(UIFirstPay::payKey, tier));
}

bool wasViewed(int tier) {
    return PrefsOperator::GetInt(tierKey(UIFirstPay::firstClickKey, tier)) != 0;
}

std::string rewardOfDay(int tier, int day) {
    const Row<firstPay> row = GetConfig<firstPayTable>()->GetRowData(tier);
    // Day 1 is at index 0; a day outside 1 to 3 makes at() throw.
    return std::array{row->FirstDay, row->SercondDay, row->ThreeDay}.at(day - 1);
}

}  // namespace

bool UIFirstPay::isClaimed(int tier, int day) {
    return PrefsOperator::GetBool(dayKey(tier, day));
}

bool UIFirstPay::hadRewardGet(int id) {
    return claimableDay(id).has_value();
}

std::optional<int> UIFirstPay::claimableDay(int tier) {
    const std::int64_t now = TimeThread::Instance().crr_Time;
    const std::int64_t boughtAt = PrefsOperator::GetInt64(tierKey(payBuyTime, tier));
    // Nothing can be claimed without a recorded time of purchase, or while the clock stands before
    // it.
    if (!isBought(tier) || boughtAt == 0 || boughtAt > now) return std::nullopt;

    // Counts the UTC midnights passed, not full days. Bought at 172000 and asked at 172900, it
    // gives 2 - 1 = 1, so day 2 is open after only 900 seconds.
    const std::int64_t midnightsSince = now / oneDay - boughtAt / oneDay;
    for (const int day : kDays) {
        // The earliest unclaimed day wins. After two midnights with only day 1 claimed, this
        // returns 2, and 3 once day 2 is claimed.
        if (!isClaimed(tier, day) && midnightsSince >= day - 1) return day;
    }
    return std::nullopt;
}

void UIFirstPay::fields(Fields& f) {
    UIBase::fields(f);
    f("showList", showList);
    f("firstView", firstView);
    f("sercondView", sercondView);
    f("threeView", threeView);
    f("payBtn", payBtn);
    f("payAllBtn", payAllBtn);
    f("payAllText", payAllText);
    f("rewardBtn", rewardBtn);
    f("graymat", graymat);
    f("clickSprite", clickSprite);
    f("notClickSprite", notClickSprite);
}

const dayBtnView& UIFirstPay::tabOf(int tier) const {
    // An array of pointers, so that the reference returned is to the member and not to a copy that
    // dies here.
    return *std::array{&firstView, &sercondView, &threeView}.at(tier - 1);
}

bool UIFirstPay::OnShow(const ShowArg&) {
    setDayData(kTiers.front());
    for (const int tier : kTiers) {
        const float price = GetConfig<PayConfigTable>()->GetRowData(kTierProductBase + tier)->ShowMoney;
        tabOf(tier).btn->onClick.set(Action<>{this, [this, tier] { setDayData(tier); }});
        bindKey(tabOf(tier).text, "Three_day_gift_yuan3", {{"0", toText(price)}});
    }
    // showPayId is read when the sale comes through, so the one handler serves whichever tier is
    // in view. The tabs above capture their own tier instead.
    payBtn->sendAct = {this, [this] { onBought(showPayId, showPayId); }};
    payAllBtn->sendAct = {this, [this] { onBought(kTiers.front(), kTiers.back()); }};
    rewardBtn->onClick.set(this, &UIFirstPay::getReward);
    return true;
}

void UIFirstPay::onBought(int firstTier, int lastTier) {
    for (int tier = firstTier; tier <= lastTier; ++tier) {
        PrefsOperator::SetInt(tierKey(payKey, tier), 1);
        PrefsOperator::SetInt64(tierKey(payBuyTime, tier), TimeThread::Instance().crr_Time);
    }
    showToast("tipText_BuyDone");
    refreshPayAndRewardBtn();
}

void UIFirstPay::setDayData(int PayId) {
    showPayId = PayId;
    // Written before the refresh below, which puts out the tab's dot for a viewed tier unless a
    // reward is waiting.
    if (!wasViewed(PayId)) PrefsOperator::SetInt(tierKey(firstClickKey, PayId), 1);
    if (std::ranges::count(kTiers, PayId) > 0) {
        for (const int tier : kTiers) tabOf(tier).showImg->setSprite(tier == PayId ? clickSprite : notClickSprite);
    }
    for (const int day : kDays) showList.at(day - 1)->initView(PayId, day, rewardOfDay(PayId, day));
    // Must be set before the refresh, which calls show() on this button if the tier is not bought.
    payBtn->payStr = GetConfig<firstPayTable>()->GetRowData(PayId)->Buyid;
    refreshPayAndRewardBtn();
}

void UIFirstPay::refreshPayAndRewardBtn() {
    const bool noneBought = std::ranges::none_of(kTiers, isBought);
    payAllBtn->gameObject().setActive(noneBought);
    payAllText->gameObject().setActive(noneBought);
    // The dot has two reasons: a tier never opened, or a day ready to be claimed.
    for (const int tier : kTiers) tabOf(tier).redPoint->setActive(!wasViewed(tier) || hadRewardGet(tier));
    for (const Handle<firstPayObj>& row : showList) row->refreState();

    const bool bought = isBought(showPayId);
    rewardBtn->gameObject().setActive(bought);
    payBtn->gameObject().setActive(!bought);
    if (!bought) return payBtn->show();

    const std::optional<int> day = claimableDay(showPayId);
    rewardBtn->interactable = day.has_value();
    rewardBtn->image()->material = day ? nullptr : graymat;
    // Keeps its old value when no day is ready; the button cannot be pressed then.
    if (day) getReawardNum = *day;
}

void UIFirstPay::getReward() {
    const ReduceList reward = CommonTools::splitReduce(rewardOfDay(showPayId, getReawardNum), true);
    // Marked as claimed before the grant, and under the same day that the reward was read for.
    PrefsOperator::SetInt(dayKey(showPayId, getReawardNum), 1);
    grantAndShow(reward, "FristPay");
    // The refresh replaces this with the claimable day if there is one. After day 3 it stays at 4,
    // which is no valid day, while the button is disabled.
    ++getReawardNum;
    refreshPayAndRewardBtn();
}

void FirstTip::fields(Fields& f) {
    f("btn", btn);
    f("redTip", redTip);
}

void FirstTip::start() {
    refreshMark();
    btn->onClick.set(this, &FirstTip::open);
}

void FirstTip::open() {
    UIManager::Instance().ShowUI("UI/UIMain/UIFirstPay.prefab");
    DB::First().showRed = true;
    refreshMark();
}

void FirstTip::refreshMark() {
    // The flag reads the other way round from its name: true means that the offer has been opened,
    // and hides the dot.
    if (redTip) redTip->setActive(!DB::First().showRed);
}

}  // namespace game
