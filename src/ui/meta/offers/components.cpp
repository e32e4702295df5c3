/*
 * Registers the component types of the offers in three groups, for direct purchases and gifts, the
 * first-purchase offer and the fund, so that templates can refer to them.
 */
#include "ui/meta/offers/components.h"

#include "engine/scene/component_registry.h"
#include "ui/meta/offers/first_pay_rows.h"
#include "ui/meta/offers/fund_rows.h"
#include "ui/meta/offers/gift_packs.h"
#include "ui/meta/offers/ui_buy_item.h"
#include "ui/meta/offers/ui_first_pay.h"
#include "ui/meta/offers/ui_fund.h"

namespace game {

void registerOfferComponents() {
    registerComponents<UIBuyItem, UILifeBuy, UIGift, GiftTip>();
    registerComponents<UIFirstPay, firstPayObj, awardObjFirstPay, FirstTip>();
    registerComponents<UIFund, getAwardParentObj, getAwardObj, FundTip>();
}

}  // namespace game
