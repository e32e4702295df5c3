/*
 * Draws one shop item on a pay button and handles its purchase. Enabling the cell, or a ResUpdate
 * while it is enabled, redraws it through init(), from what the button and the template hold. A
 * table row comes in through the other init, which first writes the row into the same button.
 * After a table row is bought, UIShopRefresh makes the page rebuild its rows.
 */
#include "ui/meta/shop/shop_obj.h"

#include <algorithm>

#include "boot/asset_manager.h"
#include "boot/ui_manager.h"
#include "config/economy_tables.h"
#include "config/reward_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/meta/chests/store_chest.h"
#include "ui/widgets/common_screens.h"
#include "ui/widgets/new_pay_btn.h"
#include "util/time_tools.h"

namespace game {

namespace {

// Each use moves on to the next reward, and the last one stays.
std::string rewardOnOffer(const ShopConfig& row) {
    const std::vector<std::string>& rewards = row.Award.data();
    const Record<CommonCDArg> limit = row.OneIndex.empty() ? nullptr : DB::CommonCD().getCommonCD(row.OneIndex);
    const int count = static_cast<int>(rewards.size());
    // The index is the number of uses spent, held within the list. With 3 rewards, 3 uses left
    // give index 0, 1 left gives 2, and 0 left gives 3, cut to 2; 5 left would give -2, raised to
    // 0. Without a limit record it is the first reward. The list must not be empty.
    return rewards.at(limit ? std::max(0, std::min(count - limit->hasNum, count - 1)) : 0);
}

bool wouldBeLostToCap(const reduceArg& reward) {
    const Row<MaterialConfig> material = reward.kind == "mat" ? DB::Mat().GetMatInfo(reward.id) : nullptr;
    // A MaxNum of 0 means no cap. A reward that fits in part isn't counted as lost: 95 of 100 with
    // 20 more still passes.
    return material && material->MaxNum != 0 && DB::Mat().getMat(reward.id)->count >= material->MaxNum;
}

}  // namespace

void shopObj::fields(Fields& f) {
    f("type", type);
    f("linkId", linkId);
    f("payStr", payStr);
    f("payStr2", payStr2);
    f("awardStr", awardStr);
    // When the template names no pay button, one is found or added on this object and tied to a
    // Button among its children.
    if (!f("btn", btn)) {
        btn = gameObject().getOrAdd<newPayBtn>();
        btn->btn = gameObject().getInChildren<Button>(true);
    }
    f("nameText", nameText);
    f("timeCDShow", timeCDShow);
}

void shopObj::awake() {
    if (type != shopObjType::normal) return;
    btn->payStr = payStr;
    btn->payStr2 = payStr2;
    btn->awardStr = btn->awardStr2 = awardStr;
}

void shopObj::onEnable() {
    // Removed first, so that a repeated enabling doesn't subscribe twice.
    GEM().RemoveEvent(GameEventEnum::ResUpdate, this, &shopObj::OnUpdateCallBack);
    GEM().AddEvent(GameEventEnum::ResUpdate, this, &shopObj::OnUpdateCallBack);
    init();
}

void shopObj::onDisable() {
    GEM().RemoveEvent(GameEventEnum::ResUpdate, this, &shopObj::OnUpdateCallBack);
}

void shopObj::OnUpdateCallBack(const ReduceList&) {
    init();
}

void shopObj::init() {
    if (type == shopObjType::normal) {
        showPack();
    } else if (!showChest()) {
        // A chest that isn't on sale leaves the button and the refill label as they were.
        return;
    }
    showRefill();
}

Task<> shopObj::init(Row<ShopConfig> shopArg) {
    isTableRow_ = true;
    btn->payStr = shopArg->Pay;
    btn->oneIndex = shopArg->OneIndex;
    btn->awardStr = rewardOnOffer(*shopArg);
    // A reused cell would otherwise show the last row's picture while the new one loads.
    btn->awardSpr = nullptr;
    btn->AdPlacement = shopArg->AdType;
    btn->thinkEventType = shopArg->LogType;
    // Must come before showRefill, which ties this row's own countdown to the label.
    leaveCountdowns();

    if (!shopArg->ShowImg.empty()) {
        // The routine may pause here, so the pack and the refill time are drawn after the picture
        // has come. A missing picture is logged and the drawing goes on without it.
        const SpritePtr picture = co_await AssetManager::Instance().LoadAsset<Sprite>(shopArg->ShowImg);
        // Said when the shop first opens, not at every opening.
        if (!picture)
            logErrorOnce(fmt::format("Csv/ShopConfig.csv, row {}: there is no picture {}{}", shopArg->Id,
                                     shopArg->ShowImg, missingPictureFile(shopArg->ShowImg)));
        btn->setAwardSpr(picture);
    }
    showPack();
    showRefill();
}

void shopObj::showPack() {
    btn->show();
    // Shows the amount of the first reward, even when the pack holds several.
    if (nameText && !btn->award.empty()) nameText->setText(btn->award.front().count.toString());
    btn->canClickAct = {this, &shopObj::mayBuyPack};
    btn->sendAct = {this, &shopObj::onBought};
}

// Energy bought for a full store would be paid for and never arrive.
bool shopObj::mayBuyPack() {
    // Refuses only when every reward would be lost, so full energy sold together with gems that
    // still fit can be bought. The empty test is needed because all_of is true for an empty list.
    if (btn->award.empty() || !std::ranges::all_of(btn->award, wouldBeLostToCap)) return true;
    showToast("shop_already_full");
    return false;
}

void shopObj::onBought() {
    showGranted(btn->award, btn->thinkEventType);
    logInfo("购买成功");  // "bought"
    // The use may have moved the row to its next reward or spent it, so the page builds its rows
    // anew.
    if (isTableRow_) GEM().OnEvent(GameEventEnum::UIShopRefresh);
}

bool shopObj::showChest() {
    const std::optional<StoreChest> chest = StoreChest::onSale(linkId);
    if (!chest) return false;

    chest->showPriceOn(*btn);
    if (nameText) bindKey(nameText, chest->contents->Name);
    // The chest's own screen takes the payment.
    btn->canClickAct = [storeId = linkId] {
        UIManager::Instance().ShowUI(kChestScreen, storeId);
        return false;
    };
    return true;
}

void shopObj::showRefill() {
    // The same key that UIShop::watchLimit listens to: the limit's index followed by "tomorrow".
    const Countdown refill = StaticData::Instance().timeList.valueOr(btn->oneIndex + "tomorrow");
    if (!timeCDShow || !refill) return;

    refill->textPro = timeCDShow;
    // Writes the time left now, so that the label isn't blank until the countdown next writes to
    // it.
    const std::int64_t left = refill->timeValue - TimeThread::Instance().crr_Time;
    timeCDShow->setText(refill->showType == timeShowType::use4 ? Tools::StrTime4(left, true)
                                                               : Tools::StrTime2(left, true));
}

// A cell from the pool has shown another row, whose countdowns would go on writing into its labels.
void shopObj::leaveCountdowns() {
    for (const auto& [key, countdown] : StaticData::Instance().timeList) {
        // The countdown itself runs on; it just loses a label that sits inside this cell.
        if (countdown->textPro && countdown->textPro->gameObject().isChildOf(gameObject()))
            countdown->textPro = nullptr;
    }
    if (timeCDShow) timeCDShow->setText("");
}

}  // namespace game
