/*
 * Builds the list of levels and opens it at the row that the derived screen names. initScroll
 * loads the row template if need be, fillList creates the list once and has addRows fill it, and a
 * routine then jumps to the opening row. Hiding the screen frees the template but keeps the list,
 * so the next showing clears and refills it.
 */
#include "ui/meta/offers/reward_track_screen.h"

#include "boot/asset_manager.h"
#include "engine/ui/scroll_rect.h"
#include "ui/lists/linear_scroll_list.h"

namespace game {

void RewardTrackScreen::fields(Fields& f) {
    UIBase::fields(f);
    f("scroll", scroll);
    f("scrollGap", scrollGap);
    f("padding1", padding1);
    f("padding2", padding2);
    f("scrollObj", scrollObj);
}

void RewardTrackScreen::OnHide() {
    AssetManager::Instance().FreeGameObject(std::exchange(itemPrefab, nullptr));
    UIBase::OnHide();
}

void RewardTrackScreen::initScroll() {
    // The flag serves one call only. This path keeps the rows and the scroll position.
    if (std::exchange(isFresh, false)) {
        if (list) list->Refresh();
        return;
    }
    if (list) {
        list->Clear();
        list->canMoveAnima = false;
    }
    scroll->content->gameObject().setLocalPosition(Vec3(0));
    if (itemPrefab) return fillList();

    const auto onLoaded = [this](const std::string&, Handle<GameObject> row) {
        itemPrefab = row;
        // Switched off because it serves only for measuring.
        itemPrefab->setActive(false);
        fillList();
    };
    AssetManager::Instance().LoadAsset(scrollObj, {this, onLoaded});
}

void RewardTrackScreen::fillList() {
    if (!list) {
        const ItemPrefab rows{AssetManager::Instance().GetTemplete(scrollObj.address())};
        list =
            std::make_unique<VerticalScrollList>(scroll, rows, VerticalLayoutSettings{padding1, padding2, scrollGap});
        list->onRenderItem.add(this, &RewardTrackScreen::OnItemRender);
    }
    addRows();
    // An opening still under way would go on moving the same list, so it is stopped before the new
    // one starts.
    opening_.stop();
    opening_ = startRoutine(scrollToOpeningRow());
}

// The list needs one frame to measure itself and one to jump, and the screen spends both out of sight.
Task<> RewardTrackScreen::scrollToOpeningRow() {
    constexpr float kOutOfSight = 10000;
    gameObject().setPosition(Vec3(kOutOfSight));
    list->movePageViewIndex = false;
    co_await endOfFrame();

    list->setPageViewIndex(openingRow());
    co_await endOfFrame();

    list->movePageViewIndex = true;
    // That is the origin, unless the screen has been shortened to clear a notch.
    gameObject().setLocalPosition(toVec3(gameObject().get<RectTransform>()->sizeDelta() / 2.0f));
    co_await waitSeconds(list->m_movePageViewTime);

    list->movePageViewIndex = false;
    list->setPageViewIndex(-1);
    // Last of all, so that it comes on only once the jump is over.
    list->canMoveAnima = true;
}

}  // namespace game
