// Rows, columns and grids, which place their active children, and the fitter that sizes an object to its content.
#pragma once

#include <vector>

#include "engine/ui/layout_element.h"

namespace engine {

// A component that sets rectangles during layout: all widths first, then all heights.
class LayoutController : public UiComponent {
public:
    virtual void arrange(int axis) = 0;

    void onEnable() override;
};

// Sizes its object to what that asks for: a label to its text, a column to its rows.
class SizeFitter : public LayoutController {
public:
    enum class Fit { None, Min, Preferred };

    // width, height
    void fields(Fields& f) override;
    void arrange(int axis) override;

    Fit fit(int axis) const { return axis == 0 ? width_ : height_; }

private:
    Fit width_ = Fit::None;
    Fit height_ = Fit::None;
};

class LayoutGroup : public LayoutController, public LayoutSource {
public:
    // padding, and align: a side or corner, named like an anchor ("top", "bottom-left", "center").
    void fields(Fields& f) override;
    int layoutPriority() const override { return 1; }

    void onChildrenChanged() override;

protected:
    std::vector<RectTransform*> items() const;
    // Where something of this length starts, measured from the left or from the top.
    float start(int axis, float length) const;
    static void placeItem(RectTransform& item, int axis, float start, float length);

    Insets padding_;
    Vec2 align_{0.5f, 0.5f};
};

// Children keep their own sizes, but for labels along the line and for children that have a LayoutElement or a
// SizeFitter: those get what they ask for.
class LineLayout : public LayoutGroup {
public:
    // spacing; stretch: children take the whole breadth of the line; share: they divide its length equally.
    void fields(Fields& f) override;
    void arrange(int axis) override;
    LayoutSize layoutSize(int axis) override;

protected:
    explicit LineLayout(int lineAxis) : lineAxis_(lineAxis) {}

private:
    LayoutSize itemSize(const RectTransform& item, int axis) const;
    void arrangeAlong();
    void arrangeAcross();

    int lineAxis_;
    float spacing_ = 0;
    bool stretch_ = false;
    bool share_ = false;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

class Column : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

// Cells of one size, row by row.
class Grid : public LayoutGroup {
public:
    // cell, spacing, columns (0: as many as fit), centerLastRow
    void fields(Fields& f) override;
    void arrange(int axis) override;
    LayoutSize layoutSize(int axis) override;

private:
    int columnsFor(int itemCount) const;
    float span(int axis, int cells) const;

    Vec2 cell_{100, 100};
    Vec2 spacing_{0, 0};
    int columns_ = 0;
    bool centerLastRow_ = false;
};

}  // namespace engine
