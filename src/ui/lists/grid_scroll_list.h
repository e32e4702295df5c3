// A recycling list of equal cells in rows and columns.
#pragma once

#include "ui/lists/scroll_list.h"

namespace game {

// `FLEXIBLE` takes as many columns as fit. With a fixed row count the entries run down the columns.
enum class EGridConstraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

struct GridLayoutSettings {
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    float gapX = 0;
    float gapY = 0;
    EGridConstraint constraint = EGridConstraint::FLEXIBLE;
    int constraintCount = 2;

    void fields(auto& f) {
        f("paddingLeft", paddingLeft);
        f("paddingRight", paddingRight);
        f("paddingTop", paddingTop);
        f("paddingBottom", paddingBottom);
        f("gapX", gapX);
        f("gapY", gapY);
        f("constraint", constraint);
        f("constraintCount", constraintCount);
    }
};

// One cell of a grid. Its column and row are held to the last ones; a grid without cells gives the index -1.
struct GridPos {
    GridPos(int column, int row, int colCount, int rowCount, Vec2 pitch);
    // Counts down the columns instead of along the rows.
    void AxisFlip();

    int x = 0;
    int y = 0;
    float pixelX = 0;
    float pixelY = 0;
    int index = -1;
    int colCount;
    int rowCount;
    Vec2 pitch;
};

class GridScrollList : public BaseScrollList {
public:
    GridScrollList(Handle<ScrollRect> scrollRect, ItemPrefab itemPrefab, GridLayoutSettings layout = {});

    void ScrollToItem(int index) override;

    GridLayoutSettings layout;
    int rowCount = 0;
    int colCount = 0;

private:
    Vec2 measureContent() override;
    int layOut(const UpdateData& work) override;
    bool adoptSize(ScrollListItemModel&, const ScrollListItem&) const override { return false; }
    bool runsDownColumns() const { return layout.constraint == EGridConstraint::FIXED_ROW_COUNT; }
    GridPos cellAt(Vec2 offset) const;

    // A cell with its gap.
    float _bigW;
    float _bigH;
};

}  // namespace game
