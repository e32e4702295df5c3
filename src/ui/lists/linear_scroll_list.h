// The recycling lists that run along one axis. Their content must have its pivot on the viewport's pivot, at the top
// left corner; an entry may be of any length.
#pragma once

#include "ui/lists/scroll_list.h"

namespace game {

struct HorizontalLayoutSettings {
    float paddingLeft = 0;
    float paddingRight = 0;
    float gap = 0;

    void fields(auto& f) {
        f("paddingLeft", paddingLeft);
        f("paddingRight", paddingRight);
        f("gap", gap);
    }
};

struct VerticalLayoutSettings {
    float paddingTop = 0;
    float paddingBottom = 0;
    float gap = 0;

    void fields(auto& f) {
        f("paddingTop", paddingTop);
        f("paddingBottom", paddingBottom);
        f("gap", gap);
    }
};

class LinearScrollList : public BaseScrollList {
public:
    void ScrollToItem(int index) override;

protected:
    struct Spacing {
        float before, after, gap;
    };

    LinearScrollList(Handle<ScrollRect> scrollRect, ItemPrefab itemPrefab, int axis)
        : BaseScrollList(std::move(scrollRect), std::move(itemPrefab)), axis_(axis) {}
    virtual Spacing spacing() const = 0;

private:
    Vec2 measureContent() override;
    int layOut(const UpdateData& work) override;
    bool adoptSize(ScrollListItemModel& model, const ScrollListItem& item) const override;
    float offsetOf(int index) const;

    int axis_;
};

// Left to right.
class HorizontalScrollList : public LinearScrollList {
public:
    HorizontalScrollList(Handle<ScrollRect> scrollRect, ItemPrefab itemPrefab, HorizontalLayoutSettings layout = {})
        : LinearScrollList(std::move(scrollRect), std::move(itemPrefab), 0), layout(layout) {}

    HorizontalLayoutSettings layout;

private:
    Spacing spacing() const override { return {layout.paddingLeft, layout.paddingRight, layout.gap}; }
};

// Top to bottom; or bottom to top, when the content hangs on the bottom edge.
class VerticalScrollList : public LinearScrollList {
public:
    VerticalScrollList(Handle<ScrollRect> scrollRect, ItemPrefab itemPrefab, VerticalLayoutSettings layout = {})
        : LinearScrollList(std::move(scrollRect), std::move(itemPrefab), 1), layout(layout) {}

    VerticalLayoutSettings layout;

private:
    Spacing spacing() const override { return {layout.paddingTop, layout.paddingBottom, layout.gap}; }
};

}  // namespace game
