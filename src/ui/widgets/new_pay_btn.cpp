/*
 * Turns the cost and reward strings into a drawn button, and a click into payment, grant and
 * redraw. `show` parses the cost, lets `chooseOffer` pick between the first offer and the
 * fallback, draws what `showType` asks for, and leaves it to `showCDDes` to bind the click.
 * `onClick` then charges `pay` as last drawn and passes `successSteps` along, which start the
 * cooldown, grant the reward and call `show` again. `pay`, `award` and `isPay1` thus carry the
 * state from a draw to the click that follows it.
 */
#include "ui/widgets/new_pay_btn.h"

#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/lookups.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/widgets/entry_kind.h"
#include "util/number_tools.h"

namespace game {
namespace {

// The sign is dropped, so an entry of -5 reads 5. A purchase shows its price from the pay table
// instead of its count.
void drawAmount(const reduceArg& entry, const Handle<Label>& label, bool withUnit) {
    const Decimal amount = entry.count.abs();
    if (amount == 0) return bindKey(label, "Free");
    if (kindHas(entry, "pay")) {
        const Decimal price(GetConfig<PayConfigTable>()->GetRowData(entry.id)->ShowMoney);
        return bindKey(label, "payUtil", {{"0", Tools::NumUnit(price)}});
    }
    // One video reads as free, while a cost of two shows its count.
    if (kindHas(entry, "ad") && amount == 1) return bindKey(label, "Free");
    label->setText(withUnit ? Tools::NumUnit(amount) : amount.toString());
}

// Null for a picture that could not be loaded, which has been reported then.
SpritePtr iconOf(const reduceArg& entry) {
    if (kindHas(entry, "mat")) return StaticData::Instance().matSpr.valueOr(entry.id);
    if (kindHas(entry, "ad")) return StaticData::Instance().adSpr.valueOr(entry.id);
    return nullptr;
}

// Only a list's first entry is drawn.
void drawList(const ReduceList& list, const Handle<Label>& label, const Handle<Image>& image, bool withUnit,
              const SpritePtr& fixedIcon) {
    if (list.empty()) return;
    if (label) drawAmount(list.front(), label, withUnit);
    if (!image) return;
    const SpritePtr icon = fixedIcon ? fixedIcon : iconOf(list.front());
    // Without a picture the whole image object hides, and a later draw that has one brings it
    // back.
    image->gameObject().setActive(icon != nullptr);
    if (icon) image->setSprite(icon);
}

void forEachProduct(const ReduceList& cost, void (*report)(std::string_view productId)) {
    for (const reduceArg& entry : cost) {
        if (kindHas(entry, "pay")) report(ConfigManager::Instance().PayRef->payId(entry.id));
    }
}

}  // namespace

void newPayBtn::fields(Fields& f) {
    f("payStr", payStr);
    f("awardStr", awardStr);
    f("payStr2", payStr2);
    f("awardStr2", awardStr2);
    f("oneIndex", oneIndex);
    f("AdPlacement", AdPlacement);
    f("thinkEventType", thinkEventType);
    f("ignoreAllThing", ignoreAllThing);
    f("needUpdate", needUpdate);
    if (!f("btn", btn)) btn = gameObject().getInChildren<Button>();
    if (!f("BtnBg", BtnBg) && btn) BtnBg = btn->image();
    f("BtnBg1", BtnBg1);
    f("BtnBg2", BtnBg2);
    f("grayMat", grayMat);
    f("showType", showType);
    f("payText", payText);
    f("payImg", payImg);
    f("paySpr", paySpr);
    f("payNeedNumUnit", payNeedNumUnit);
    f("awardText", awardText);
    f("awardImg", awardImg);
    f("awardSpr", awardSpr);
    f("awardNeedNumUnit", awardNeedNumUnit);
    f("awardStr1NeedShow", awardStr1NeedShow);
    f("awardStr2NeedShow", awardStr2NeedShow);
    f("hasNumText", hasNumText);
    f("cdObj", cdObj);
    f("cdText", cdText);
    f("showObj", showObj);
    f("whenCdHideObj", whenCdHideObj);
}

void newPayBtn::awake() {
    // Not a routine: a page that is put away during the scene change would never be drawn.
    spawn(showOnceSceneSettles(), this);
}

Task<> newPayBtn::showOnceSceneSettles() {
    while (world().sceneCount() > 1) co_await nextFrame();
    show();
}

void newPayBtn::onDestroy() {
    GEM().RemoveEvent(GameEventEnum::ResUpdate, this, &newPayBtn::onResUpdate);
}

// `replace` holds for this draw only: a later `show()` without it parses `payStr` again.
void newPayBtn::show(std::optional<ReduceList> replace) {
    // Taken off first, so that repeated draws leave one handler at most, and none once
    // `needUpdate` is off.
    GEM().RemoveEvent(GameEventEnum::ResUpdate, this, &newPayBtn::onResUpdate);
    if (needUpdate) GEM().AddEvent(GameEventEnum::ResUpdate, this, &newPayBtn::onResUpdate);
    // `showCDDes` puts the handler back only if the button takes clicks.
    btn->onClick.clear();

    pay = replace ? std::move(*replace) : CommonTools::splitReduce(payStr, true);
    // Speaks of the first cost even if `chooseOffer` then swaps `pay` for the fallback. An empty
    // cost counts as affordable.
    canBuy = pay.empty() || CommonTools::reduce(pay, false).isEnough;
    chooseOffer();

    if (shows(payBtnShowType::showPay)) drawList(pay, payText, payImg, payNeedNumUnit, paySpr);
    if (shows(payBtnShowType::showAward)) drawList(award, awardText, awardImg, awardNeedNumUnit, awardSpr);
    // Comes last, since a used-up feature grays the background that `chooseOffer` has just set.
    showCDDes();
}

void newPayBtn::chooseOffer() {
    // The fallback needs both an unaffordable first cost and a `payStr2`; without the latter the
    // first offer stays and is grayed.
    isPay1 = canBuy || payStr2.empty();
    if (!isPay1) pay = CommonTools::splitReduce(payStr2, true);
    award = CommonTools::splitReduce(isPay1 ? awardStr : awardStr2, true);
    if (awardStr1NeedShow) awardStr1NeedShow->setActive(isPay1);
    if (awardStr2NeedShow) awardStr2NeedShow->setActive(!isPay1);

    if (!BtnBg) return;
    BtnBg->material = !canBuy && isPay1 ? grayMat : nullptr;
    const Handle<Image>& look = isPay1 ? BtnBg1 : BtnBg2;
    if (look && !BtnBg->material) BtnBg->setSprite(look->sprite());
}

bool newPayBtn::shows(payBtnShowType part) const {
    // The values are bits: showPayAndAward is 6, and both 6 & 2 and 6 & 4 are non-zero.
    return (static_cast<int>(showType) & static_cast<int>(part)) != 0;
}

void newPayBtn::onResUpdate(const ReduceList& changes) {
    for (const reduceArg& change : changes) {
        // Only the first entry of the cost is watched.
        if (enabled() && !pay.empty() && kindHas(change, "mat") && change.id == pay.front().id) show();
    }
}

bool newPayBtn::AdShowLog() {
    if (pay.empty() || !kindHas(pay.front(), "ad")) return false;
    ThinkSend::videoSend("video", "Ads_Show", AdPlacement, "广告按钮展示");
    return true;
}

void newPayBtn::onClick() {
    clickAct();
    forEachProduct(pay, ThinkSend::Shoping_Commodity_Click);
    if (canClickAct && !canClickAct()) {
        // A refused click drops the replacement reward, which a later click could otherwise grant.
        rePlaceAward.reset();
        return;
    }
    // There is nothing to pay, so the success steps run at once.
    if (pay.empty()) return successSteps()();
    forEachProduct(pay, ThinkSend::Shoping_Commodity_Buy);
    CommonTools::reduce(pay, true, paymentReason(), AdPlacement, successSteps(), failAct);
}

std::string newPayBtn::paymentReason() const {
    if (!thinkEventType.empty()) return thinkEventType;
    const int adMaterial = DB::Mat().getMat("ad")->id;
    const bool onlyAds = std::ranges::all_of(pay, [=](const reduceArg& entry) { return entry.id == adMaterial; });
    return onlyAds ? "" : "BuyItem";
}

// A video or a purchase may be answered after the button is gone, so the steps own all that the grant needs.
Action<> newPayBtn::successSteps() {
    return [self = Handle(this), feature = oneIndex, reward = rePlaceAward.value_or(award), reason = thinkEventType,
            placement = AdPlacement] {
        // Stands ahead of the redraw below, which can then show the new cooldown.
        DB::CommonCD().startCommonCD(feature);
        // A redraw since the click has drawn the cards anew; screens must see the ones that are granted.
        if (self && !self->rePlaceAward) self->award = reward;
        const Action<> done = self ? self->sendAct : nullptr;
        if (reward.empty()) {
            done();
        } else {
            CommonTools::reduce(reward, true, reason, placement, done);
        }
        // Tested again, because the screen's callback may have removed the button.
        if (self) self->show();
    };
}

}  // namespace game
