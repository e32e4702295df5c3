/*
 * Turns edits and scrolling into placed objects, at most once per frame. Add, Insert and RemoveAt
 * change the models at once but leave the objects to update, for which MarkDirty sets flags. The
 * adapter's late update calls update, which resizes the content and then has the subclass's layOut
 * call place for what is in view. Paging sits in front of this: setPageViewIndex moves the content
 * through moveToPage, and followPageDrag compares the content with its resting position before any
 * layout.
 */
#include "ui/lists/scroll_list.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tweens.h"

namespace game {
namespace {

constexpr float kPageTurnShare = 0.1f;
constexpr float kSnapBackSeconds = 0.1f;

Vec2 sizeOf(const ItemPrefab& prefab) {
    if (prefab.size) return *prefab.size;
    // Without a given size, a throwaway instance is made just to be measured.
    const Handle<GameObject> sample = prefab.source->instantiateDormant();
    const Vec2 size = sample->getOrAdd<RectTransform>()->size();
    sample->destroyNow();
    return size;
}

}  // namespace

BaseScrollList::BaseScrollList(Handle<ScrollRect> scrollRect, ItemPrefab itemPrefab) {
    // Goes first, because InitItem hooks its events up through scrollRect.
    InitScrollView(std::move(scrollRect));
    InitItem(std::move(itemPrefab));
}

void BaseScrollList::InitScrollView(Handle<ScrollRect> view) {
    scrollRect = std::move(view);
    content = scrollRect->content;
    content->gameObject().setLocalPosition(Vec3(0));
}

void BaseScrollList::InitItem(ItemPrefab prefab) {
    if (!prefab.source) fail("the list on {} has no item template", scrollRect->gameObject().path());
    itemPrefab = std::move(prefab);
    itemDefaultfSize = sizeOf(itemPrefab);
    // No axis may stay at 0, since the grid divides by this size plus its gap: (0, 0) becomes
    // (100, 100), and (0, 80) becomes (1, 80).
    if (itemDefaultfSize == Vec2(0)) itemDefaultfSize = Vec2(100);
    if (itemDefaultfSize.x == 0) itemDefaultfSize.x = 1;
    if (itemDefaultfSize.y == 0) itemDefaultfSize.y = 1;

    _proxy = scrollRect->gameObject().getOrAdd<ScrollListAdapter>();
    _proxy->isClickDown = false;
    _proxy->onUpdate.add(this, &BaseScrollList::update);
    scrollRect->onValueChanged.add(this, &BaseScrollList::onScrolled);
}

void BaseScrollList::Destroy() {
    if (scrollRect) scrollRect->onValueChanged.remove(this, &BaseScrollList::onScrolled);
}

void BaseScrollList::onScrolled(Vec2) {
    if (!setPosNoMark) MarkDirty();
}

void BaseScrollList::MarkDirty(bool resize, EKeepPaddingType keep) {
    _updateData.isRefresh = true;
    // Requests add up until update takes them: a later call without a resize doesn't cancel an
    // earlier one, and NONE doesn't drop an end that is to be kept.
    _updateData.isResizeContent |= resize;
    if (keep != EKeepPaddingType::NONE) _updateData.keepPaddingType = keep;
}

// -- Entries

void BaseScrollList::Add(ListData data) {
    _itemModels.push_back(
        std::make_shared<ScrollListItemModel>(std::move(data), itemDefaultfSize.y, itemDefaultfSize.x));
    MarkDirty(true);
}

void BaseScrollList::Insert(int index, ListData data) {
    if (index < 0 || index > ItemCount()) fail("can't insert at {} in a list of {}", index, ItemCount());
    Add(std::move(data));
    // Add has put the entry last; the rotation brings it to its index and shifts the others back
    // by one. With X for index 1, A B C D X becomes A X B C D.
    std::rotate(_itemModels.begin() + index, _itemModels.end() - 1, _itemModels.end());
    // An entry put in at or before the first one in view would push the view along. END has the
    // linear layout move the content by the same amount; the grid's layout doesn't use it.
    if (index <= lastStartIndex) MarkDirty(true, EKeepPaddingType::END);
}

ScrollListItemModel& BaseScrollList::GetData(int index) const {
    if (index < 0 || index >= ItemCount()) fail("a list of {} has no entry {}", ItemCount(), index);
    return *_itemModels[index];
}

bool BaseScrollList::Remove(const ListData& data) {
    const auto found = std::ranges::find_if(_itemModels, [&](const Model& model) { return model->data == data; });
    if (found == _itemModels.end()) return false;
    RemoveAt(static_cast<int>(found - _itemModels.begin()));
    return true;
}

void BaseScrollList::RemoveAt(int index) {
    // Called only for its range check.
    GetData(index);
    _itemModels.erase(_itemModels.begin() + index);
    MarkDirty(true, index <= lastStartIndex ? EKeepPaddingType::END : EKeepPaddingType::NONE);
}

std::vector<Handle<ScrollListItem>> BaseScrollList::forgetEntries() {
    _updateData = {};
    _recycledItems.clear();
    _showingItems.clear();
    _itemModels.clear();

    std::vector<Handle<ScrollListItem>> items;
    if (!content) return items;  // its screen is being destroyed
    // Shown and pooled objects are both children of the content, so this finds them all.
    for (const GameObject* child : content->gameObject().childList()) {
        if (const auto item = child->get<ScrollListItem>()) items.push_back(item);
    }
    return items;
}

void BaseScrollList::Clear() {
    for (const Handle<ScrollListItem>& item : forgetEntries()) {
        item->gameObject().setActive(false);
        // Pools every object, even beyond recycleCountLimit, which only recycle applies.
        _recycledItems.push_back(item);
    }
    // Comes after forgetEntries, which wipes the pending flags.
    MarkDirty(true);
}

void BaseScrollList::RemoveObj() {
    for (const Handle<ScrollListItem>& item : forgetEntries()) item->gameObject().destroyNow();
}

std::vector<ListData> BaseScrollList::GetDatasCopy() const {
    std::vector<ListData> datas;
    for (const Model& model : _itemModels) datas.push_back(model->data);
    return datas;
}

// -- What is in view

float BaseScrollList::ContentWidth() const {
    return content->size().x;
}

float BaseScrollList::ContentHeight() const {
    return content->size().y;
}

bool BaseScrollList::CheckItemShowing(int index) const {
    return std::ranges::any_of(_showingItems, [index](const Shown& shown) { return shown.item->index == index; });
}

int BaseScrollList::CheckItemShowingMax() const {
    // The last item has the highest index because the layouts place in ascending order.
    return _showingItems.empty() ? -1 : _showingItems.back().item->index;
}

int BaseScrollList::CheckItemShowingMin() const {
    return _showingItems.empty() ? -1 : _showingItems.front().item->index;
}

Vec2 BaseScrollList::GetDistanceToEnd() const {
    const Vec3 at = content->gameObject().localPosition();
    // Content 1000 wide in a viewport of 300, moved to x -200, has 1000 - 300 - 200 = 500 left.
    // Pulled past its start, it counts as not moved.
    return glm::max(content->size() - viewportSize + Vec2(std::min(at.x, 0.0f), -std::max(at.y, 0.0f)), 0.0f);
}

void BaseScrollList::Refresh() {
    // Walks a copy, because a render callback may change the list, and Clear for one empties
    // _showingItems.
    for (const Shown& shown : std::vector(_showingItems)) onRenderItem(*shown.item, shown.item->data, false);
}

void BaseScrollList::resizeEntries(Vec2 size) {
    itemDefaultfSize = size;
    for (const Model& model : _itemModels) {
        model->width = size.x;
        model->height = size.y;
    }
    // Were shown items left at their old size, adoptSize could write it back into the models.
    for (const Shown& shown : _showingItems) shown.item->rectTransform->setSize(size);
    // Pooled objects need the size too: one that is taken back for the same entry skips the sizing
    // in takeItem.
    for (const Handle<ScrollListItem>& item : _recycledItems) item->rectTransform->setSize(size);
    MarkDirty(true);
}

bool BaseScrollList::isBottomAnchored() const {
    return content->anchorMin() == Vec2(0) && content->anchorMax() == Vec2(1, 0) && content->pivot() == Vec2(0);
}

float BaseScrollList::windowStart(int axis) const {
    const float position = content->gameObject().localPosition()[axis];
    const float travelled = axis == 0 || isBottomAnchored() ? -position : position;
    // With content smaller than the viewport the upper bound is negative, which is why the layouts
    // raise the result to 0 themselves.
    return clampTo(travelled, 0.0f, content->size()[axis] - viewportSize[axis]);
}

// -- The frame's work

void BaseScrollList::update() {
    // A page turn ends the work here; flags already set wait for the next frame.
    if (followPageDrag()) return;

    // Taken out before any callback runs, so that a MarkDirty made by one counts for the next
    // frame.
    UpdateData work = std::exchange(_updateData, {});
    viewportSize = scrollRect->view().size();
    // Nothing can be laid out in a viewport without a size, so a full pass is asked for again in
    // the next frame.
    if (viewportSize == Vec2(0)) return MarkDirty(true);

    // Must be read before ResizeContent; the linear layout works out the growth from it.
    work.tempLastContentRect = content->rect();
    if (work.isResizeContent) {
        ResizeContent();
        onRebuildContent();
    }
    if (work.isRefresh) {
        refreshItems(work);
        onRefresh();
    }
    for (const Shown& shown : _showingItems) {
        if (adoptSize(*shown.model, *shown.item)) MarkDirty(true);
    }
}

void BaseScrollList::ResizeContent() {
    content->setSize(measureContent());
}

// Sets the items shown so far aside in lastShown_, lets layOut take back those it still needs, and
// pools the rest only afterwards. An object that leaves the view is therefore not reused within
// the same pass.
void BaseScrollList::refreshItems(const UpdateData& work) {
    // Items are left over here only when a render callback has thrown.
    for (Shown& shown : std::exchange(_showingItems, {})) lastShown_.push_back(std::move(shown));
    lastStartIndex = layOut(work);
    for (const Shown& leftOver : std::exchange(lastShown_, {})) recycle(*leftOver.item);
}

ScrollListItem& BaseScrollList::place(int index, Vec2 localPosition) {
    // An own reference keeps the model alive should the render callback inside takeItem remove the
    // entry.
    const Model model = _itemModels[index];
    const Handle<ScrollListItem> item = takeItem(model, index);
    _showingItems.push_back({model, item});
    item->gameObject().setLocalPosition(toVec3(localPosition));
    return *item;
}

// An object still showing this model at this index comes back as it is, without a render. Next
// comes a pooled one with the same index and equal data, rendered with isFresh false; then any
// other pooled one; and a new one only when the pool is empty.
Handle<ScrollListItem> BaseScrollList::takeItem(const Model& model, int index) {
    const auto stays = std::ranges::find(lastShown_, model, &Shown::model);
    if (stays != lastShown_.end() && stays->item->index == index) {
        const Handle<ScrollListItem> item = stays->item;
        lastShown_.erase(stays);
        return item;
    }

    const auto same = std::find_if(_recycledItems.rbegin(), _recycledItems.rend(),
                                   [&](const auto& item) { return item->index == index && item->data == model->data; });
    const bool isFresh = same == _recycledItems.rend();
    Handle<ScrollListItem> item;
    if (_recycledItems.empty()) {
        item = makeItem();
    } else {
        // The front has been pooled longest, so entries that just scrolled out keep their objects
        // for a turn back. With the objects of 3, 4 and 5 pooled in that order, entry 8 gets that
        // of 3.
        item = isFresh ? _recycledItems.front() : *same;
        std::erase(_recycledItems, item);
        // Runs before the index and data are overwritten, so a handler still sees the old entry on
        // the item.
        if (isFresh) onItemBeforeReuse(*item);
    }

    if (isFresh) {
        item->gameObject().setName(fmt::format("item_{0}", index));
        item->index = index;
        item->data = model->data;
        item->setWidth(model->width);
        item->setHeight(model->height);
    }
    item->gameObject().setActive(true);
    onRenderItem(*item, model->data, isFresh);
    return item;
}

Handle<ScrollListItem> BaseScrollList::makeItem() {
    const Handle<GameObject> object = itemPrefab.source->instantiate(content->gameObject());
    object->setActive(true);
    const Handle<ScrollListItem> item = object->getOrAdd<ScrollListItem>();
    // The layouts count positions from this corner, so anchors and pivot must both lie on it.
    const Vec2 corner(0, isBottomAnchored() ? 0 : 1);
    item->rectTransform->setAnchors(corner, corner);
    item->rectTransform->setPivot(corner);
    return item;
}

void BaseScrollList::recycle(ScrollListItem& item) {
    item.gameObject().setActive(false);
    if (std::ssize(_recycledItems) < recycleCountLimit) {
        _recycledItems.emplace_back(item);
    } else {
        item.gameObject().destroyNow();
    }
}

// -- Scrolling and paging

void BaseScrollList::ScrollToPosition(Vec2 position) {
    // The lower bound is applied last, so content smaller than the viewport ends at 0 and not
    // below. For content of 1000 in a viewport of 300, 900 becomes 700.
    position = glm::max(glm::min(position, content->size() - viewportSize), 0.0f);
    if (m_setPageViewIndex != -1) return moveToPage({-position.x, position.y, 0});

    if (canMoveAnima) {
        moveSequence.kill();
        moveSequence = tweenAnchoredPosition(content, position, m_canMoveAnimaTime);
        return;
    }
    content->setAnchoredPosition(position);
    if (!setPosNoMark) MarkDirty();
}

void BaseScrollList::setPageViewIndex(int page) {
    // Set before ScrollToItem, which ends in ScrollToPosition; that one takes the paging branch
    // only when the index isn't -1.
    m_setPageViewIndex = page;
    nowMovePageView = true;
    if (page == -1) return;
    ScrollToItem(page);
    colorChange(page);
}

bool BaseScrollList::followPageDrag() {
    const Vec3 at = content->gameObject().localPosition();
    if (m_setPageViewIndex == -1 || nowMovePageView || nearlyEqual(at, pageViewDrag)) return false;

    const float dragged = at.x - pageViewDrag.x;
    const int nextPage = m_setPageViewIndex + (dragged <= 0 ? 1 : -1);
    // On a screen 1000 wide, content dragged from x -600 to -720 has moved by -120, more than 100,
    // and turns to the next page; +120 turns back. Before the first page and after the last there
    // is none, so the content snaps back.
    if (std::abs(dragged) > kPageTurnShare * screen().size().x && nextPage >= 0 && nextPage < ItemCount()) {
        // Set first, because movePageBeforeCallBack, called within the next line, passes it on.
        isMovePageView = true;
        setPageViewIndex(nextPage);
        return true;
    }
    // A drag that began on a button never tells the adapter of its press.
    if (_proxy->isClickDown || scrollRect->isDragging()) {
        // While the finger is down, a running snap-back would pull against it.
        moveSequence.kill();
    } else if (!moveSequence) {
        scrollRect->stopMovement();
        moveSequence = tweenLocalMove(content->gameObject(), pageViewDrag, kSnapBackSeconds).unscaled();
    }
    return false;
}

void BaseScrollList::moveToPage(Vec3 target) {
    // The finger may still be down; were its drag to go on, one swipe would turn several pages.
    PointerEvent release;
    scrollRect->onEndDrag(release);
    scrollRect->stopMovement();

    moveSequence.kill();
    // Read once, so that both callbacks report the same value even if the setting changes during
    // the move.
    const bool animated = movePageViewIndex;
    movePageBeforeCallBack(m_setPageViewIndex, animated, isMovePageView);
    moveSequence = tweenLocalMove(content->gameObject(), target, animated ? m_movePageViewTime : 0).unscaled();
    // The target becomes the resting position that later drags are measured from, and drags are
    // followed again. isMovePageView is reset only after the callback, which still has to report
    // it.
    moveSequence.onComplete({this, [this, target, animated] {
                                 pageViewDrag = target;
                                 nowMovePageView = false;
                                 movePageCallBack(m_setPageViewIndex, animated, isMovePageView);
                                 isMovePageView = false;
                             }});
}

}  // namespace game
