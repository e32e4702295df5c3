/*
 * Sets up the pay button on the same object and answers its callbacks. `fields` copies the first
 * two offers to it, and `init` hooks in `letsClickPass`, asked before a payment, and `onPaid`,
 * called after one. The pay button's `pay` and `award`, as last drawn, decide what a tap does. A
 * change to the item's material redraws both the button and the count.
 */
#include "ui/widgets/prop_btn.h"

#include <algorithm>

#include "boot/ui_manager.h"
#include "config/economy_tables.h"
#include "core/event_bus.h"
#include "core/records/ui_buy_item_args.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/widgets/entry_kind.h"
#include "ui/widgets/new_pay_btn.h"

namespace game {

void propBtn::fields(Fields& f) {
    f("img", img);
    f("img1", img1);
    f("img2", img2);
    f("payStr", payStr);
    f("payStr2", payStr2);
    f("payStr3", payStr3);
    f("awardStr", awardStr);
    f("awardStr2", awardStr2);
    f("awardStr3", awardStr3);
    f("propNumText", propNumText);
    f("propImg", propImg);
    f("awardStr1NeedShow", awardStr1NeedShow);
    f("awardStr2NeedShow", awardStr2NeedShow);
    f("openBuyUI", openBuyUI);
    f("openBuyUIHasAwardStr2", openBuyUIHasAwardStr2);
    f("openBuyUIHasAwardStr3", openBuyUIHasAwardStr3);
    // Copies values that are read above, so it must stay last.
    setUpPayButton();
}

void propBtn::setUpPayButton() {
    btn = gameObject().getOrAdd<newPayBtn>();
    if (!btn->btn) btn->btn = gameObject().getInChildren<Button>();
    btn->payStr = payStr;
    btn->awardStr = awardStr;
    btn->payStr2 = payStr2;
    btn->awardStr2 = awardStr2;
    btn->awardStr1NeedShow = awardStr1NeedShow;
    btn->awardStr2NeedShow = awardStr2NeedShow;
}

void propBtn::init(bool canCross, Action<const ReduceList&> act) {
    canCross_ = canCross;
    act_ = std::move(act);
    img->setSprite(img1->sprite());
    draw();
    btn->canClickAct = {this, &propBtn::letsClickPass};
    btn->sendAct = {this, &propBtn::onPaid};
    // `init` may run again on the same button, and the handler must not double.
    GEM().RemoveEvent(GameEventEnum::ResUpdate, this, &propBtn::onResUpdate);
    GEM().AddEvent(GameEventEnum::ResUpdate, this, &propBtn::onResUpdate);
}

int propBtn::itemId() const {
    // The item is the first entry of `payStr`, which therefore must not be empty.
    return CommonTools::splitReduce(payStr).at(0).id;
}

void propBtn::draw() {
    btn->show();
    propNumText->setText(DB::Mat().getMat(itemId())->count.toString());
}

void propBtn::onResUpdate(const ReduceList& changes) {
    const auto isItem = [id = itemId()](const reduceArg& change) { return kindHas(change, "mat") && change.id == id; };
    if (std::ranges::any_of(changes, isItem)) draw();
}

// The pay button has a reward only when it has fallen back to selling the item.
bool propBtn::letsClickPass() {
    // The picture doubles as the used flag: `onPaid` sets it to that of `img2`, and such taps are
    // then refused until `init` restores that of `img1`.
    if (canCross_ && btn->award.empty()) return img->sprite() != img2->sprite();
    if (canCross_ && openBuyUI) offerDeals();
    // With `openBuyUI` the pay button's own payment is stopped, since the deals screen does the
    // selling.
    return !openBuyUI;
}

void propBtn::offerDeals() {
    UIBuyItemArgs request{btn->AdPlacement, btn->thinkEventType, {}, {}, {this, &propBtn::onPaid}};
    const auto addDeal = [&request](const std::string& cost, const std::string& reward) {
        request.payStr.push_back(cost);
        request.awardStr.push_back(reward);
    };
    if (openBuyUIHasAwardStr2) addDeal(payStr2, awardStr2);
    if (openBuyUIHasAwardStr3) addDeal(payStr3, awardStr3);
    UIManager::Instance().ShowUI("UIPrefab/UIBuyItem", request);
}

void propBtn::onPaid() {
    img->setSprite(img2->sprite());
    // Judged by the pay button's present `award`: with a reward, a use is neither carried out nor
    // counted.
    if (!btn->award.empty()) return;
    // A copy, because `act_` may cause a redraw that replaces `btn->pay`.
    const ReduceList cost = btn->pay;
    act_(cost);
    const std::string item = DB::Mat().GetMatInfo(cost.at(0).id)->Find;
    auto& uses = DB::Thinking().MaxLevelUsePropNum;
    uses.Set(item, uses.valueOr(item) + 1);
}

}  // namespace game
