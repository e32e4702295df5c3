/*
 * Gathers page screens that are opened elsewhere and turns them into one strip that is paged
 * sideways. initScroll loads the cell template, and buildStrip then waits for each page, fills the
 * list, announces the pages to the bottom bar and turns to the home page. Later page changes
 * arrive from the list's callbacks or the UIBgScrollClick event. The list's movePageViewIndex flag
 * is set when the strip is ready, and update leaves the strip alone until then.
 */
#include "ui/framework/bg_scroll.h"

#include "boot/asset_manager.h"
#include "boot/ui_manager.h"
#include "core/event_bus.h"
#include "ui/framework/ui_base.h"

namespace game {
namespace {

constexpr int kHomePage = 1;
constexpr Vec3 kOutOfView{10000, 10000, 0};

// Opens nothing itself: it looks once a frame until the screen exists, so a page that is never
// opened holds up the whole strip.
Task<Handle<UIBase>> openedScreen(AssetRef reference) {
    const std::string address = AssetManager::Instance().addressOf(reference);
    while (!UIManager::Instance().GetTemplete(address)) co_await endOfFrame();
    co_return UIManager::Instance().GetTemplete(address);
}

}  // namespace

void bgScrollObj::init(UIBase& page) {
    // All children go off first, including a page left from the cell's last use. The new page may
    // be among them, so it must be switched on afterwards.
    for (const Handle<GameObject>& child : gameObject().children()) child->setActive(false);
    GameObject& object = page.gameObject();
    object.setParent(gameObject());
    object.setActive(true);
    object.setLocalPosition(Vec3(0));
    object.get<RectTransform>()->setOffsets({0, 0}, {0, 0});
}

void bgScroll::fields(Fields& f) {
    f("scroll", scroll);
    f("scrollGap", scrollGap);
    f("padding1", padding1);
    f("padding2", padding2);
    f("scrollObj", scrollObj);
    f("assetList", assetList);
    f("bottomBtnWait", bottomBtnWait);
    f("hasBottomBtn", hasBottomBtn);
}

void bgScroll::awake() {
    scrollRectT = scroll->rectTransform();
    initPos = scrollRectT->anchoredPosition();
}

void bgScroll::onDisable() {
    GEM().RemoveEvent(GameEventEnum::UIBgScrollClick, this, &bgScroll::setCallBack);
    bgList.clear();
    Clear();
}

void bgScroll::initScroll() {
    // A build still waiting for its pages has to stop before the lists are emptied, or it would go
    // on adding pages to the new strip.
    stopRoutines();
    bgList.clear();
    Clear();
    GEM().RemoveEvent(GameEventEnum::UIBgScrollClick, this, &bgScroll::setCallBack);
    GEM().AddEvent(GameEventEnum::UIBgScrollClick, this, &bgScroll::setCallBack);
    AssetManager::Instance().LoadAsset<Template>(
        scrollObj, {this, [this](const std::string&, std::shared_ptr<Template> cell) {
                        startRoutine(buildStrip({std::move(cell), gameObject().get<RectTransform>()->size()}));
                    }});
}

Task<> bgScroll::buildStrip(ItemPrefab cell) {
    for (const AssetRef& reference : assetList) {
        const Handle<UIBase> page = co_await openedScreen(reference);
        bgList.push_back(page);
        // Keeps the page off the screen until a cell takes it in and resets its position.
        page->gameObject().setPosition(kOutOfView);
        co_await endOfFrame();
    }

    // The list is made once and filled again on later builds, so its callbacks are added a single
    // time.
    if (!list) makeList(cell);
    list->AddRange(bgList);
    co_await endOfFrame();

    // The bar must exist before the event goes out, or it would miss the pages.
    if (hasBottomBtn) co_await openedScreen(bottomBtnWait);
    GEM().OnEvent(GameEventEnum::UIBottomAddBtn, bgList);
    co_await endOfFrame();

    list->setPageViewIndex(kHomePage);
    list->movePageViewIndex = true;
}

void bgScroll::update() {
    if (!list || !list->movePageViewIndex || list->ItemCount() == 0) return;
    const Vec2 pageSize = gameObject().get<RectTransform>()->size();
    const ScrollListItemModel& page = list->GetData(0);
    // The first entry stands for all, since refit gives every page the same size.
    if (pageSize != Vec2(page.width, page.height)) startRoutine(refit(pageSize));
}

Task<> bgScroll::refit(Vec2 pageSize) {
    // While this is off, update starts no further refit.
    list->movePageViewIndex = false;
    list->resizeEntries(pageSize);
    co_await endOfFrame();
    // Turning to the current page again lines it up with the new width: at 1200 instead of 1080,
    // page 1 begins further along the strip.
    list->setPageViewIndex(list->pageViewIndex());
    list->movePageViewIndex = true;
}

void bgScroll::makeList(const ItemPrefab& cell) {
    adopt(
        std::make_unique<HorizontalScrollList>(scroll, cell, HorizontalLayoutSettings{padding1, padding2, scrollGap}));
    list->movePageBeforeCallBack.add(this, &bgScroll::movePageBeforeCallBack);
    list->movePageCallBack.add(this, &bgScroll::movePageCallBack);
}

void bgScroll::OnItemRender(ScrollListItem& item, const ListData& data, bool isRefresh) {
    // A cell that comes back for its old page may find that the page has since been put into another cell.
    UIBase& page = *data.as<Handle<UIBase>>();
    if (isRefresh || page.gameObject().parent() != &item.gameObject()) item.gameObject().get<bgScrollObj>()->init(page);
}

void bgScroll::Remove(const ListData& data) {
    if (list) list->Remove(data);
}

void bgScroll::Clear() {
    if (list) list->Clear();
}

// Without a list, before the first build is through, the request is dropped.
void bgScroll::setCallBack(int index) {
    if (list) list->setPageViewIndex(index);
}

void bgScroll::movePageBeforeCallBack(int index, bool hasAnima, bool isClick) {
    // The old page lets go before the new one asks, so turning to the same page again still ends
    // with its request in place.
    if (nowShowUI) nowShowUI->setTopArg(false);
    nowShowUI = list->GetData(index).data.as<Handle<UIBase>>();
    nowShowUI->setTopArg(true);
    GEM().OnEvent(GameEventEnum::UIBottomPageBtn, index, hasAnima, isClick);
}

void bgScroll::movePageCallBack(int index, bool hasAnima, bool isClick) {
    GEM().OnEvent(GameEventEnum::UIBottomPageBtn2, index, hasAnima, isClick);
}

}  // namespace game
