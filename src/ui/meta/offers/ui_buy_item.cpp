/*
 * Walks the player through a request's deals one at a time. A new request starts at deal 0;
 * closing the screen steps joinNum on and calls OnShow without an argument, which draws the next
 * deal on the same button. Taking a deal runs the request's action and hides the screen.
 */
#include "ui/meta/offers/ui_buy_item.h"

#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/lookups.h"
#include "engine/scene/fields.h"
#include "services/think_send.h"
#include "ui/widgets/new_pay_btn.h"

namespace game {
namespace {

// Unlike the pay button, this screen knows a kind only by its exact spelling.
bool startsWithKind(const ReduceList& cost, std::string_view kind) {
    return !cost.empty() && cost.front().kind == kind;
}

const std::string& productOf(const ReduceList& cost) {
    // The cost must not be empty; callers check its kind first.
    return ConfigManager::Instance().PayRef->payId(cost.front().id);
}

}  // namespace

void UIBuyItem::fields(Fields& f) {
    UIBase::fields(f);
    f("btn", btn);
    f("awardStr2NeedShow", awardStr2NeedShow);
}

bool UIBuyItem::OnShow(const ShowArg& obj) {
    if (const auto* request = obj.as<UIBuyItemArgs>()) {
        joinNum = 0;
        pay = *request;
        if (pay->payStr.empty()) return false;
    }
    if (!pay) return true;

    // Once all deals are declined, joinNum stands past the last one, and the button keeps the deal
    // it had.
    if (joinNum < dealCount()) chooseDeal();
    btn->show();
    if (startsWithKind(btn->pay, "pay")) {
        btn->thinkEventType = GetConfig<PayConfigTable>()->GetRowData(btn->pay.front().id)->Des;
        btn->AdPlacement = "pay";
        ThinkSend::Shoping_Commodity_Click(productOf(btn->pay));
    } else {
        btn->thinkEventType = pay->thinkEventType;
        btn->AdPlacement = pay->AdPlacement;
    }
    btn->sendAct = {this, &UIBuyItem::onDealTaken};
    return true;
}

void UIBuyItem::chooseDeal() {
    btn->payStr = pay->payStr[joinNum];
    btn->awardStr = pay->awardStr.at(joinNum);
    // Split here from the new string, because btn->pay is read only after show().
    const bool costsVideo = startsWithKind(CommonTools::splitReduce(btn->payStr, true), "ad");
    if (!costsVideo) awardStr2NeedShow->setActive(false);
    btn->awardStr1NeedShow = costsVideo ? awardStr2NeedShow : nullptr;
    btn->awardStr2NeedShow = nullptr;
}

void UIBuyItem::onDealTaken() {
    if (startsWithKind(btn->pay, "pay")) ThinkSend::Shoping_Commodity_Buy(productOf(btn->pay));
    joinNum = 0;
    // A copy, because it may hand this screen a new request.
    const Action<> act = pay->act;
    act();
    HideSelf();
}

void UIBuyItem::CloseUI() {
    // With three deals, the first two closes show deals 1 and 2 and the third hides the screen.
    // Without a request the count is 0, so it hides at once.
    if (++joinNum >= dealCount()) return HideSelf();
    OnShow({});
}

}  // namespace game
