/*
 * Draws the season's ladder under a header and a banner. OnShow passes show to the season helper,
 * which may run it later, once the season is known; show subscribes to UIPassRresh, and from then
 * on freshShow redraws header and list after a change. Rendering a row also updates the banner, so
 * the banner follows the scrolling.
 */
#include "ui/meta/pass/ui_pass.h"

#include <algorithm>

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "ui/meta/pass/pass_rows.h"
#include "ui/meta/pass/season.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/common_screens.h"

namespace game {

void UIPass::fields(Fields& f) {
    RewardTrackScreen::fields(f);
    f("activeTime", activeTime);
    f("vipBtn", vipBtn);
    f("prog", prog);
    f("progText", progText);
    f("lvText", lvText);
    f("showAwardObj", showAwardObj);
    f("showAwardBtn", showAwardBtn);
    f("showAwardObjObj", showAwardObjObj);
    f("showAwardText", showAwardText);
}

bool UIPass::OnShow(const ShowArg&) {
    return PassSeason::openScreen(*this, activeTime, {this, &UIPass::show});
}

void UIPass::OnHide() {
    GEM().RemoveEvent(GameEventEnum::UIPassRresh, this, &UIPass::freshShow);
    RewardTrackScreen::OnHide();
}

void UIPass::show() {
    isFresh = false;
    // Removed first, so that a repeated show doesn't leave two subscriptions.
    GEM().RemoveEvent(GameEventEnum::UIPassRresh, this, &UIPass::freshShow);
    GEM().AddEvent(GameEventEnum::UIPassRresh, this, &UIPass::freshShow);
    vipBtn->onClick.set([] { UIManager::Instance().ShowUI(kPassPurchaseScreen, "Activitylist"); });
    drawHeader();
    initScroll();
}

void UIPass::freshShow() {
    DB::Pass().calPassData();
    // The next season's rewards are loading, and this screen is about to close.
    if (!GetConfig<PassRewardConfigTable>()) return;
    isFresh = true;
    drawHeader();
    initScroll();
}

void UIPass::drawHeader() {
    const int level = DB::Pass().LockListIndex();
    // What it costs to leave the current level is the first entry in that level's own row.
    const reduceArg price = GetConfig<PassRewardConfigTable>()->GetRowData(level)->UnLockRes.data().at(0);
    const int points = DB::Mat().getMat(price.id)->count.toInt();
    // The sign is dropped before dividing: a price of -50 with 20 points gives a bar of 0.4 and
    // the text "20/50".
    const Decimal need = price.count.abs();

    vipBtn->gameObject().setActive(!DB::Pass().IsPassVip());
    prog->setValue((Decimal(points) / need).toFloat());
    progText->setText(fmt::format("{0}{1}{2}", points, "/", need));
    // The index counts from zero, so index 4 reads "5".
    lvText->setText(std::to_string(level + 1));
}

void UIPass::addRows() {
    list->AddRange(GetConfig<PassRewardConfigTable>()->Rows.values());
}

int UIPass::openingRow() const {
    const PassDB& pass = DB::Pass();
    // With nothing to claim (-1), the list opens at the current level instead.
    return pass.nowGetPassIndex == -1 ? pass.LockListIndex() : pass.nowGetPassIndex;
}

const RectTransform& UIPass::PassSize() {
    if (!m_PassSize) m_PassSize = gameObject().get<RectTransform>();
    return *m_PassSize;
}

void UIPass::OnItemRender(ScrollListItem& item, const ListData& data, bool) {
    const auto& row = data.as<Row<PassRewardConfig>>();
    item.gameObject().get<passObj>()->init(row, PassSize(), *list);
    showNextReward(row->Id);
}

void UIPass::showNextReward(int level) {
    const auto rows = GetConfig<PassRewardConfigTable>()->Rows.values();
    // Takes the first match in table order, which is the nearest big reward as long as the ids
    // ascend.
    const auto next =
        std::ranges::find_if(rows, [level](const auto& row) { return row->Id > level && row->NeedShowReward; });
    showAwardObj->setActive(next != rows.end());
    // Cleared before the early return, so that a hidden banner keeps no old target.
    showAwardBtn->onClick.clear();
    if (next == rows.end()) return;

    const PassRewardConfig& row = **next;
    showAwardBtn->onClick.set(Action<>{this, [this, id = row.Id] { ScrollToItem(id); }});
    RewardTrack::drawReward(*showAwardObjObj, row.AwardVip.data(), row.AwardVipImg);
    bindKey(showAwardText, "BattlePass_levelreward_text", {{"0", std::to_string(row.Id)}});
}

// The list knows the real height only of rows that it has shown, so this measures the layouts instead.
void UIPass::ScrollToItem(int index) {
    // The outer max also covers an empty list, where ItemCount() - 1 is -1.
    index = std::max(std::min(index, list->ItemCount() - 1), 0);
    const Handle<passObj> itemPrefabScript = itemPrefab->get<passObj>();
    const auto rewards = GetConfig<PassRewardConfigTable>();
    float whole = 0;
    float above = 0;
    for (const auto& [id, row] : rewards->Rows) {
        // Rows differ in height by layout. With heights 100, 100 and 160, a gap of 10 and index 2,
        // `above` is 220 and `whole` is 390.
        const float height = itemPrefabScript->obj.at(row->ObjIndex)->size().y + scrollGap;
        whole += height;
        if (id < index) above += height;
    }
    // The content gets its full height first, so that the offset below lies inside it.
    scroll->content->setSizeDelta({0, whole});
    list->ScrollToPosition({0, above});
}

}  // namespace game
