/*
 * Places equal cells by arithmetic alone, so a layout visits the cells in view and not the whole
 * list. measureContent settles colCount and rowCount, and layOut, cellAt and ScrollToItem read
 * them, so a change to the entries or the layout settings reaches them only after the next resize.
 */
#include "ui/lists/grid_scroll_list.h"

namespace game {

GridPos::GridPos(int column, int row, int colCount, int rowCount, Vec2 pitch)
    : colCount(colCount), rowCount(rowCount), pitch(pitch) {
    if (colCount <= 0 || rowCount <= 0) return;
    x = std::min(column, colCount - 1);
    y = std::min(row, rowCount - 1);
    pixelX = pitch.x * static_cast<float>(column);
    pixelY = pitch.y * static_cast<float>(row);
    index = x + colCount * y;
}

void GridPos::AxisFlip() {
    // With 3 columns and 2 rows, x 1 and y 1 give index 4 along the rows, but 1 + 2 * 1 = 3 down
    // the columns.
    index = y + rowCount * x;
}

GridScrollList::GridScrollList(Handle<ScrollRect> scrollRect, ItemPrefab itemPrefab, GridLayoutSettings layout)
    : BaseScrollList(std::move(scrollRect), std::move(itemPrefab)),
      layout(layout),
      _bigW(itemDefaultfSize.x + layout.gapX),
      _bigH(itemDefaultfSize.y + layout.gapY) {}

Vec2 GridScrollList::measureContent() {
    int across = std::min(layout.constraintCount, ItemCount());
    if (layout.constraint == EGridConstraint::FLEXIBLE) {
        // A row of n cells has n - 1 gaps, so one gap is added before dividing: without padding,
        // cells of 100 with gaps of 10 in a width of 320 give 330 / 110 = 3.
        across = toInt((layout.gapX + viewportSize.x - layout.paddingLeft - layout.paddingRight) / _bigW);
        layout.constraintCount = across;
    }
    // Keeps the next division off zero when the list is empty or the viewport is narrower than one
    // cell.
    across = std::max(across, 1);
    const int along = (ItemCount() + across - 1) / across;
    colCount = runsDownColumns() ? along : across;
    rowCount = runsDownColumns() ? across : along;
    return {layout.paddingLeft + _bigW * static_cast<float>(colCount) - layout.gapX + layout.paddingRight,
            layout.paddingTop + _bigH * static_cast<float>(rowCount) - layout.gapY + layout.paddingBottom};
}

void GridScrollList::ScrollToItem(int index) {
    if (rowCount == 0 || colCount == 0) return;
    const Vec2 cell =
        runsDownColumns() ? Vec2(index / rowCount, index % rowCount) : Vec2(index % colCount, index / colCount);
    ScrollToPosition(Vec2(layout.paddingLeft, layout.paddingTop) + Vec2(_bigW, _bigH) * cell);
}

GridPos GridScrollList::cellAt(Vec2 offset) const {
    const Vec2 pitch(_bigW, _bigH);
    const Vec2 cell = glm::max(offset - Vec2(layout.paddingLeft, layout.paddingTop), 0.0f) / pitch;
    return {toInt(cell.x), toInt(cell.y), colCount, rowCount, pitch};
}

int GridScrollList::layOut(const UpdateData&) {
    if (ItemCount() == 0) return 0;
    const Vec2 start = glm::max(Vec2(windowStart(0), windowStart(1)), 0.0f);
    const GridPos first = cellAt(start);
    const GridPos last = cellAt(start + viewportSize);

    std::vector<GridPos> cells;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            GridPos& cell = cells.emplace_back(column, row, colCount, rowCount, first.pitch);
            if (runsDownColumns()) cell.AxisFlip();
        }
    }
    // Flipped indices come out of the row-by-row walk unordered, while the base class takes the
    // first and last placed items for the lowest and highest index.
    std::ranges::sort(cells, {}, &GridPos::index);
    for (const GridPos& cell : cells) {
        // The last row or column may be only partly filled.
        if (cell.index < ItemCount())
            place(cell.index, {layout.paddingLeft + cell.pixelX, -layout.paddingTop - cell.pixelY});
    }
    return cells.front().index;
}

}  // namespace game
