/*
 * Builds the paged chapter list and keeps it on the selected chapter. initScroll() loads the page
 * template, and fill() then creates the list, adds the chapters and starts the jump. Clear()
 * empties the list but keeps it, so later openings just add rows again.
 */
#include "ui/meta/home/level_map_scroll.h"

#include "boot/asset_manager.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "core/event_bus.h"
#include "data/db.h"
#include "ui/meta/home/level_map_scroll_obj.h"

namespace game {

void levelMapScroll::fields(Fields& f) {
    f("scroll", scroll);
    f("scrollObj", scrollObj);
    f("scrollGap", scrollGap);
    f("padding1", padding1);
    f("padding2", padding2);
}

void levelMapScroll::initScroll() {
    AssetManager::Instance().LoadAsset<Template>(
        scrollObj, {this, [this](const std::string&, std::shared_ptr<Template> card) { fill(std::move(card)); }});
}

void levelMapScroll::fill(std::shared_ptr<Template> card) {
    // Creating the list once also means that the page callback is added once.
    if (!list) {
        // Each page is as large as this object, so one chapter fills the view.
        const ItemPrefab page{std::move(card), gameObject().get<RectTransform>()->size()};
        adopt(std::make_unique<HorizontalScrollList>(scroll, page,
                                                     HorizontalLayoutSettings{padding1, padding2, scrollGap}));
        list->movePageCallBack.add(this, &levelMapScroll::movePageCallBack);
    }
    for (const auto& [id, chapter] : GetConfig<NChapterConfigTable>()->Rows) {
        if (id <= DB::User().LevelMaxId()) list->Add(chapter);
    }
    startRoutine(jumpToSelected());
}

Task<> levelMapScroll::jumpToSelected() {
    list->movePageViewIndex = false;
    co_await endOfFrame();
    // Chapter 1 is page 0, so chapter 4 is page 3. This relies on the ids running from 1 without
    // gaps, in table order.
    list->setPageViewIndex(DB::User().UseLv() - 1);
    co_await endOfFrame();
    list->movePageViewIndex = true;
}

void levelMapScroll::OnItemRender(ScrollListItem& item, const ListData& data, bool isRefresh) {
    if (isRefresh) item.gameObject().get<levelMapScrollObj>()->init(*data.as<Row<NChapterConfig>>(), true, true);
}

void levelMapScroll::movePageCallBack(int index, bool, bool) {
    // A page move can outlast the map's closing, which empties the list.
    if (index >= list->ItemCount()) return;
    const int chapter = list->GetData(index).data.as<Row<NChapterConfig>>()->Id;
    GEM().OnEvent(GameEventEnum::UILevelMapMoveEnd, GetConfig<NChapterConfigTable>()->GetRowData(chapter));
}

void levelMapScroll::Remove(const ListData& arg) {
    if (list) list->Remove(arg);
}

void levelMapScroll::Clear() {
    // The list doesn't exist until the template has arrived, and the map may be closed before
    // that.
    if (list) list->Clear();
}

}  // namespace game
