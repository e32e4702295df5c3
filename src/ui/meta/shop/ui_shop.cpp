/*
 * Fills the page with table rows and keeps them and the tab's badge up to date. The rows are built
 * at start and again on each UIShopRefresh. While building, the page hangs actions on the
 * countdowns of limited rows: the end of a refill raises UIShopRefresh, and the end of a cooldown
 * recounts the badge. Changes in the player's holdings can recount it too.
 */
#include "ui/meta/shop/ui_shop.h"

#include <algorithm>

#include "config/config_manager.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "engine/scene/fields.h"
#include "services/think_send.h"
#include "ui/framework/bottom_obj.h"
#include "ui/meta/shop/shop_obj.h"
#include "ui/widgets/material_tags.h"
#include "ui/widgets/pooled_children.h"

namespace game {

namespace {

// Once this many rows are shown, only limited ones still follow.
constexpr int kShopSlots = 6;
constexpr std::int64_t kNoTimer = -1;

bool isCoolingDown(const Record<CommonCDArg>& limit) {
    // Both are needed: uses left, and an end time other than kNoTimer.
    return limit->hasNum > 0 && limit->cdEndTime != kNoTimer;
}

// Of the limited rows that aren't locked.
std::vector<Record<CommonCDArg>> shopLimits() {
    std::vector<Record<CommonCDArg>> limits;
    const auto table = GetConfig<ShopConfigTable>();
    for (const auto& [id, row] : table->Rows) {
        if (row->OneIndex.empty()) continue;
        if (const Record<CommonCDArg> limit = DB::CommonCD().getCommonCD(row->OneIndex)) limits.push_back(limit);
    }
    return limits;
}

void drawShopBadge(Handle<GameObject> badge, Handle<Label> number) {
    int count = static_cast<int>(std::ranges::count_if(shopLimits(), std::not_fn(isCoolingDown)));
    for (const auto& [id, holding] : DB::Mat().Contents) {
        // Adds one for a kind of key, however many are held: five of one kind and one of another
        // add 2.
        if (isTagged(id, "key") && holding->count > 0) ++count;
    }
    bottomObj::drawBadge(*badge, *number, count);
}

}  // namespace

void UIShop::fields(Fields& f) {
    UIBase::fields(f);
    f("diamondLayout", diamondLayout);
    f("shopObj", shopObj);
}

// The pager lays the page out, so the base's first frame is left out.
void UIShop::start() {
    bottomBtn->tipsUpdate = {this, &UIShop::onHoldingsChanged};
    bottomBtn->tipCallBack(drawShopBadge);
    showDiamondLayout();
    GEM().AddEvent(GameEventEnum::UIShopRefresh, this, &UIShop::showDiamondLayout);
}

void UIShop::movePageEnd() {
    UIBase::movePageEnd();
    ThinkSend::Home_Button_Click("Store");
}

void UIShop::showDiamondLayout() {
    // The old cells go back first, or each refresh would add a second set of rows.
    freePooledChildren(diamondLayout);
    int shown = 0;
    const auto table = GetConfig<ShopConfigTable>();
    for (const auto& [id, row] : table->Rows) {
        // Limited rows use up slots but aren't held back by them. If four limited rows come first,
        // two unlimited ones still fit; a limited row after those is shown as the seventh. Limited
        // rows must all pass through watchLimit, shown or not, because it also hooks up their
        // countdowns.
        const bool onOffer = row->OneIndex.empty() ? shown < kShopSlots : watchLimit(row->OneIndex);
        if (!onOffer) continue;

        ++shown;
        // The row is captured by copy, so the callback doesn't lean on the loop variable.
        addPooledChild(shopObj, diamondLayout, [deal = row](GameObject& object) {
            const Handle<game::shopObj> cell = object.get<game::shopObj>();
            spawn(cell->init(deal), cell.get());
        });
    }
}

bool UIShop::watchLimit(const std::string& oneIndex) {
    const Record<CommonCDArg> limit = DB::CommonCD().getCommonCD(oneIndex);
    // A locked row has no record; it is neither shown nor watched.
    if (!limit) return false;

    if (isCoolingDown(limit)) whenOver(oneIndex + "cd", {this, &UIShop::recountBadge});
    // The refill brings a spent row back, and a partly used one back to its first reward.
    if (limit->tomorrowTime != kNoTimer) {
        whenOver(oneIndex + "tomorrow", {this, [] { GEM().OnEvent(GameEventEnum::UIShopRefresh); }});
    }
    // Decided after the countdowns are hooked, because a spent row is hidden and must still be
    // watched for its refill.
    return limit->hasNum > 0;
}

// The countdowns outlive the home, so each action dies with the page.
void UIShop::whenOver(const std::string& timerKey, Action<> act) {
    // If no countdown runs under the key, there is nothing to wait for.
    if (const Countdown timer = StaticData::Instance().timeList.valueOr(timerKey)) {
        timer->action.set(gameObject().name(), std::move(act));
    }
}

void UIShop::onHoldingsChanged(const ReduceList& changes) {
    if (changes.empty()) return;
    // Without a deal cooling down, a change matters to the badge only when it touches a key.
    if (changesTagged(changes, "key") || std::ranges::any_of(shopLimits(), isCoolingDown)) recountBadge();
}

void UIShop::recountBadge() {
    bottomBtn->refreshBadge();
}

}  // namespace game
