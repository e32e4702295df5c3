/*
 * Both screens draw their rewards through showRewards, which also keeps the list for later use.
 * The accrual screen first has OfflineRewards credit what is due, then shows the pending list, and
 * on a claim grants it and draws again. The quick screen shows the fixed list of the current row
 * and grants it after payment, without touching the accrual state. The home entry asks once a
 * second whether there is news.
 */
#include "ui/meta/offline/offline_screens.h"

#include <algorithm>

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "config/ids.h"
#include "config/reward_tables.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/meta/offline/offline_rewards.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/common_screens.h"
#include "ui/widgets/new_pay_btn.h"
#include "ui/widgets/pooled_children.h"
#include "util/time_tools.h"

namespace game {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr const char* kIdleReason = "offreward";

// Rounds down to full hours: 50 cycles of 10 minutes are 500 minutes, shown as 8.
int wholeHoursOf(int cycles) {
    return cycles * GetConfig<GamePlayConst>()->OfflineTimeCycle / 60;
}

int usesLeft(std::string_view feature) {
    return DB::CommonCD().getCommonCD(feature)->hasNum;
}

std::string idsAndAmounts(const ReduceList& list) {
    std::vector<std::string> pairs;
    for (const reduceArg& entry : list) pairs.push_back(fmt::format("{0}:{1}", entry.id, entry.count));
    return join(pairs, "|");
}

}  // namespace

void OfflineRewardScreen::fields(Fields& f) {
    UIBase::fields(f);
    f("parentTran", parentTran);
    f("awardObj", awardObj);
}

void OfflineRewardScreen::showRewards(ReduceList rewards) {
    constexpr float kIconScale = 1.2f;
    rewardList = std::move(rewards);
    // The icons of the previous list go back first; otherwise the new ones would be added beside
    // them.
    freePooledChildren(parentTran);
    for (const reduceArg& entry : rewardList) {
        // The entry is captured by value, so the callback does not depend on rewardList, which the
        // next call replaces.
        addPooledChild(awardObj, parentTran, [entry](GameObject& icon) {
            icon.setLocalScale(kIconScale);
            icon.get<game::awardObj>()->init(entry);
        });
    }
}

// -- What has accrued

void UIOfflineReward::fields(Fields& f) {
    OfflineRewardScreen::fields(f);
    f("textGold", textGold);
    f("textExp", textExp);
    f("maxTimeText", maxTimeText);
    f("fullText", fullText);
    f("rewardBtn", rewardBtn);
    f("onHookBtn", onHookBtn);
    f("emptyObj", emptyObj);
}

bool UIOfflineReward::OnShow(const ShowArg&) {
    rewardBtn->onClick.set(this, &UIOfflineReward::getReward);
    onHookBtn->onClick.set([] { UIManager::Instance().ShowUI("UI/UIMain/UIOfflineRewardQuick.prefab"); });

    // Looked up at each showing, because the best chapter may have risen since the last one.
    _offline = OfflineRewards::rowInForce();
    bindKey(textGold, "Hang_Up_Num_Per_Hour", {{"0", _offline->Gold}});
    bindKey(textExp, "Hang_Up_Num_Per_Hour", {{"0", _offline->Exp}});
    bindKey(maxTimeText, "Hang_Up_Limit_Time", {{"0", wholeHoursOf(GetConfig<GamePlayConst>()->OfflineTimeMax)}});

    refreshTimeText();
    // Clears a timer left from an earlier showing, so that two don't run side by side. The text is
    // set once by hand above, as the timer first fires after a full second.
    cancelInvoke();
    invokeRepeating({this, &UIOfflineReward::refreshTimeText}, kRefreshSeconds, kRefreshSeconds);
    refreshRewardScroll();
    return true;
}

void UIOfflineReward::OnHide() {
    cancelInvoke();
    UIBase::OnHide();
}

void UIOfflineReward::refreshTimeText() {
    if (OfflineRewards::isAtCap()) return bindKey(fullText, "Hang_Up_Limit_Tip");
    // No time at all has no text, and would leave the sentence unfinished.
    const int seconds = std::max(OfflineRewards::guaJiTime(), 1);
    bindKey(fullText, "Hang_Up_Time", {{"0", Tools::StrTime4(seconds, false, true)}});
}

// The accrual has to run before the list is read, or the cycles just completed would be absent
// from it. The one-second timer does not come here; it renews the time text alone.
void UIOfflineReward::refreshRewardScroll() {
    OfflineRewards::createOfflineReward();
    showRewards(OfflineRewards::pendingRewards());
    rewardBtn->interactable = !rewardList.empty();
    emptyObj->setActive(rewardList.empty());
}

void UIOfflineReward::getReward() {
    grantAndShow(OfflineRewards::claim(), kIdleReason);
    // The claim has restarted the clock and emptied the saved list, so this draws an empty one,
    // disables the button and shows emptyObj.
    refreshRewardScroll();
}

// -- The quick reward

void UIOfflineRewardQuick::fields(Fields& f) {
    OfflineRewardScreen::fields(f);
    f("adBtn", adBtn);
    f("ziyuanBtn", ziyuanBtn);
    f("quickText", quickText);
}

bool UIOfflineRewardQuick::OnShow(const ShowArg&) {
    _offline = OfflineRewards::rowInForce();
    adBtn->sendAct = {this, [this] { getReward("AD"); }};
    ziyuanBtn->sendAct = {this, [this] {
                              getReward("Diamond");
                              // Must follow getReward, which reads the price just paid from
                              // payBtnStr; this call replaces it with the next one. The video
                              // button needs no such step, since the price depends on the purchase
                              // count alone.
                              refreshZiyuanBtn();
                          }};
    const int hours = wholeHoursOf(GetConfig<GamePlayConst>()->OfflineFastTimeDuration);
    bindKey(quickText, "Hang_Up_Quick_Benefit_Des", {{"0", std::to_string(hours)}});

    refreshZiyuanBtn();
    // FastPool is read as a plain reward list, not as weights to draw from, so the player sees
    // beforehand what getReward will hand out.
    showRewards(CommonTools::splitReduce(_offline->FastPool));
    ThinkSend::OfflineQuickEarnings_Open();
    return true;
}

void UIOfflineRewardQuick::refreshZiyuanBtn() {
    payBtnStr = OfflineRewards::quickCost();
    ziyuanBtn->payStr = payBtnStr;
    ziyuanBtn->show();
}

// The list stays in rewardList after the grant, so a further purchase on the same showing grants
// it again. For the report, "Diamond" merely means paid with a material: the first cost entry
// turns it into "Energy" where that was the price, and gemsPaid stays 0 unless gems were spent.
void UIOfflineRewardQuick::getReward(std::string type) {
    const ReduceList granted = StaticData::Instance().ChangeReduce(rewardList);
    grantAndShow(granted, kIdleReason);

    int gemsPaid = 0;
    if (type != "AD") {
        const reduceArg cost = CommonTools::splitReduce(payBtnStr).at(0);
        if (cost.id == MaterialId::Energy) type = "Energy";
        if (cost.id == MaterialId::Diamond) gemsPaid = cost.count.toInt();
    }
    ThinkSend::OfflineQuickEarnings_Get(type, gemsPaid, usesLeft(OfflineRewards::kQuickVideoKey),
                                        usesLeft(OfflineRewards::kQuickPurchaseKey), idsAndAmounts(granted));
}

// -- The home entry

void offlineTip::fields(Fields& f) {
    f("btn", btn);
    f("redTip", redTip);
}

void offlineTip::start() {
    refreshMark();
    btn->onClick.set(this, &offlineTip::open);
    // Polled, because a cycle completes merely through the passing of time.
    invokeRepeating({this, &offlineTip::refreshMark}, kRefreshSeconds, kRefreshSeconds);
}

void offlineTip::open() {
    UIManager::Instance().ShowUI("UI/UIMain/UIOfflineReward.prefab");
    refreshMark();
}

void offlineTip::refreshMark() {
    redTip->setActive(OfflineRewards::hasNews());
}

}  // namespace game
