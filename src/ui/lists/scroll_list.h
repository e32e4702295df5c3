// A list over a scroll view that keeps a model for every entry, but objects only for those in view; objects that scroll
// out are used again for others. Changes take effect in the frame's late update.
//
// Setting a page index turns on paging: a drag of a tenth of the screen's width then turns exactly one page.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/ui/pointer_event.h"
#include "ui/lists/scroll_list_item.h"

namespace engine {
class ScrollRect;
class Template;
}  // namespace engine

namespace game {

// `isFresh` is false when the object showed this very entry before.
using RenderItemDelegate = Event<ScrollListItem&, const ListData&, bool /*isFresh*/>;
using ItemBeforeReuseDelegate = Event<ScrollListItem&>;
using PageMoveEvent = Event<int /*page*/, bool /*animated*/, bool /*byDrag*/>;

// What a list makes its objects from.
struct ItemPrefab {
    std::shared_ptr<const Template> source;
    std::optional<Vec2> size{};  // in place of the template's own
};

// A list as its owner sees it.
class IScrollList : public Trackable {
public:
    virtual ~IScrollList() = default;

    virtual void Add(ListData data) = 0;
    void AddRange(const auto& collection) {
        for (const auto& data : collection) Add(data);
    }
    virtual void Insert(int index, ListData data) = 0;
    virtual ScrollListItemModel& GetData(int index) const = 0;
    // Removes the first entry that equals `data`; returns whether there was one.
    virtual bool Remove(const ListData& data) = 0;
    virtual void RemoveAt(int index) = 0;
    // Both empty the list. `Clear` keeps the objects for later, `RemoveObj` destroys them.
    virtual void Clear() = 0;
    virtual void RemoveObj() = 0;
    virtual std::vector<ListData> GetDatasCopy() const = 0;

    virtual int ItemCount() const = 0;
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight() const = 0;
    virtual bool CheckItemShowing(int index) const = 0;
    // -1 while nothing is shown.
    virtual int CheckItemShowingMax() const = 0;
    virtual int CheckItemShowingMin() const = 0;
    virtual Vec2 GetDistanceToEnd() const = 0;

    // Scrolls until that entry starts the window.
    virtual void ScrollToItem(int index) = 0;
    virtual void ScrollToPosition(Vec2 position) = 0;
    // Renders the entries in view again.
    virtual void Refresh() = 0;
    // Gives every entry, and every object made so far, this size.
    virtual void resizeEntries(Vec2 size) = 0;

    // -1 outside paging. Setting it moves to that page.
    virtual int pageViewIndex() const = 0;
    virtual void setPageViewIndex(int page) = 0;

    Handle<ScrollRect> scrollRect;
    bool setPosNoMark = false;        // scrolling doesn't lay the items out again
    bool canMoveAnima = false;        // scrolls outside paging are animated
    float m_canMoveAnimaTime = 1;     // seconds
    bool movePageViewIndex = false;   // page moves are animated
    float m_movePageViewTime = 0.3f;  // seconds

    RenderItemDelegate onRenderItem;
    ItemBeforeReuseDelegate onItemBeforeReuse;
    Event<> onRebuildContent;  // the content was resized
    Event<> onRefresh;         // the items in view were laid out
    PageMoveEvent movePageBeforeCallBack;
    PageMoveEvent movePageCallBack;
    Event<int> colorChange;  // the page index was set
};

// Sits on the scroll view, to give a list its frames and to tell it whether a finger is down.
class ScrollListAdapter : public Component, public PointerHandler {
public:
    ScrollListAdapter() : PointerHandler({PointerKind::Down, PointerKind::Up}) {}

    Event<> onUpdate;
    bool isClickDown = false;

    void onPointerDown(PointerEvent&) override { isClickDown = true; }
    void onPointerUp(PointerEvent&) override { isClickDown = false; }
    void lateUpdate() override { onUpdate(); }
};

// Which end of the list keeps its distance to the window when the content is resized.
enum class EKeepPaddingType { NONE, START, END };

// A list's pending work.
struct UpdateData {
    bool isResizeContent = false;
    bool isRefresh = false;
    EKeepPaddingType keepPaddingType = EKeepPaddingType::NONE;
    Rect tempLastContentRect;  // before the resize
};

// All of a list but its layout.
class BaseScrollList : public IScrollList {
public:
    void Add(ListData data) override;
    void Insert(int index, ListData data) override;
    ScrollListItemModel& GetData(int index) const override;
    bool Remove(const ListData& data) override;
    void RemoveAt(int index) override;
    void Clear() override;
    void RemoveObj() override;
    std::vector<ListData> GetDatasCopy() const override;

    int ItemCount() const override { return static_cast<int>(_itemModels.size()); }
    float ContentWidth() const override;
    float ContentHeight() const override;
    bool CheckItemShowing(int index) const override;
    int CheckItemShowingMax() const override;
    int CheckItemShowingMin() const override;
    Vec2 GetDistanceToEnd() const override;

    void ScrollToPosition(Vec2 position) override;
    void Refresh() override;
    void resizeEntries(Vec2 size) override;
    int pageViewIndex() const override { return m_setPageViewIndex; }
    void setPageViewIndex(int page) override;

    void MarkDirty(bool resize = false, EKeepPaddingType keep = EKeepPaddingType::NONE);
    // Stops following the scroll view.
    void Destroy();

    int recycleCountLimit = 5;  // objects beyond this many are destroyed instead of pooled

protected:
    using Model = std::shared_ptr<ScrollListItemModel>;
    struct Shown {
        Model model;
        Handle<ScrollListItem> item;
    };

    BaseScrollList(Handle<ScrollRect> scrollRect, ItemPrefab itemPrefab);

    // The content's size for the present models.
    virtual Vec2 measureContent() = 0;
    // Calls `place` for each entry in view, and returns the first one's index.
    virtual int layOut(const UpdateData& work) = 0;
    // Lets the model take on its item's real size; returns whether that differed.
    virtual bool adoptSize(ScrollListItemModel& model, const ScrollListItem& item) const = 0;

    ScrollListItem& place(int index, Vec2 localPosition);
    // Whether the content hangs on the bottom edge, so that the list grows upward.
    bool isBottomAnchored() const;
    // How far the window has moved along an axis, held within the content.
    float windowStart(int axis) const;

    Handle<RectTransform> content;
    Vec2 itemDefaultfSize{};
    Vec2 viewportSize{};
    Vec2 scrollPos{0, 1};
    float contentRenderStartPos = 0;
    std::vector<Model> _itemModels;

private:
    void InitScrollView(Handle<ScrollRect> view);
    void InitItem(ItemPrefab prefab);
    void onScrolled(Vec2 position);
    void update();
    void ResizeContent();
    void refreshItems(const UpdateData& work);
    Handle<ScrollListItem> takeItem(const Model& model, int index);
    Handle<ScrollListItem> makeItem();
    void recycle(ScrollListItem& item);
    std::vector<Handle<ScrollListItem>> forgetEntries();

    // Returns whether a drag has turned the page.
    bool followPageDrag();
    void moveToPage(Vec3 target);

    ItemPrefab itemPrefab;
    UpdateData _updateData;
    std::vector<Shown> _showingItems;
    std::vector<Shown> lastShown_;  // during a layout: shown before, and not yet placed again
    std::vector<Handle<ScrollListItem>> _recycledItems;
    Handle<ScrollListAdapter> _proxy;
    int lastStartIndex = 0;

    Tween moveSequence;
    int m_setPageViewIndex = -1;
    bool nowMovePageView = false;
    bool isMovePageView = false;  // a drag started the running move
    Vec3 pageViewDrag{0};         // the content's position on the present page
};

}  // namespace game
