// Components that own a recycling list.
#pragma once

#include <any>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/ui/scroll_rect.h"
#include "ui/lists/grid_scroll_list.h"
#include "ui/lists/linear_scroll_list.h"

namespace game {

// The base of components that build a list and draw its entries.
class InitScrollBase : public Component {
public:
    virtual void initScroll(const std::any& /*argument*/) {}
    virtual void initScroll() {}
    virtual void OnItemRender(ScrollListItem& /*item*/, const ListData& /*data*/, bool /*isRefresh*/) {}
    virtual void OnListRefresh() {}
    virtual void OnRebuildContent() {}
    virtual void Remove(const ListData& /*data*/) {}
    virtual void Clear() {}

    std::unique_ptr<IScrollList> list;

protected:
    // Takes the list, and has it call the three hooks above.
    void adopt(std::unique_ptr<IScrollList> made) {
        list = std::move(made);
        list->onRenderItem.add(this, &InitScrollBase::OnItemRender);
        list->onRebuildContent.add(this, &InitScrollBase::OnRebuildContent);
        list->onRefresh.add(this, &InitScrollBase::OnListRefresh);
    }
};

// A ready-made list on its own object's scroll view, built when it is first asked for.
template <class List>
class ScrollListComponent : public Component {
public:
    List& list() {
        if (!list_)
            list_ = std::make_unique<List>(gameObject().template get<ScrollRect>(), ItemPrefab{itemPrefab}, layout);
        return *list_;
    }

    void fields(Fields& f) override {
        f("itemPrefab", itemPrefab);
        f("layout", layout);
    }

    std::shared_ptr<Template> itemPrefab;
    decltype(List::layout) layout;

private:
    std::unique_ptr<List> list_;
};

class HorizontalList : public ScrollListComponent<HorizontalScrollList> {};
class VerticalList : public ScrollListComponent<VerticalScrollList> {};
class GridList : public ScrollListComponent<GridScrollList> {};

}  // namespace game
