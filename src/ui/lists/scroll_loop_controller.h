// A recycling grid: a scroll view shows a long list with only as many cells as fit, plus one row, and moves cells from
// one end to the other as it scrolls. The screens use the lists of scroll_list.h instead.
//
// A "row" runs across the scroll direction. The rows begin at the content's top or left, unless its pivot lies on the
// opposite edge.
#pragma once

#include <deque>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/assets/asset_ref.h"
#include "ui/lists/scroll_list_item.h"

namespace engine {
class ScrollRect;
}

namespace game {

class ScrollLoopController;

struct cellDataArgs {
    ListData data;
    ListData initData;
};

// Base of the cells.
class ScrollCell : public Component {
public:
    const ListData& DataObject() const { return dataObject; }
    // Redraws the cell.
    void setDataObject(ListData data);
    int DataIndex() const { return dataIndex; }
    Handle<ScrollLoopController> Controller() const { return controller; }

    void init(Handle<ScrollLoopController> owner, ListData data, int index);
    // Draws `DataObject()`.
    virtual void configureCellData() {}

    cellDataArgs cellArgs;

private:
    Handle<ScrollLoopController> controller;
    ListData dataObject;
    int dataIndex = -1;
};

class ScrollLoopController : public Component {
public:
    // "Adaptation": the first two fit as many columns as there is room for; the last widens the columns to fill it.
    enum class AdapationType { ModifyColumns, ModifyColumnsCenter, FixedColumns, FixedColumnsCenter };
    using DataList = std::vector<ListData>;

    void fields(Fields& f) override;
    void update() override;

    // `startIndex` counts from the end when the content's pivot is on its top edge.
    void initWithData(DataList cellDataList, int startIndex);
    const DataList& getData() const { return allData; }
    // These three replace the data. The first keeps the content where it is, the second puts it at the start of the
    // first visible row, and the third redraws nothing.
    void addData(DataList data);
    void setData(DataList data);
    void getDataNorefresh(DataList data) { allData = std::move(data); }

    // Redraws the cell that shows the item. An index of -1 looks the data up.
    void updateCellData(const ListData& data, int index = -1);
    // Empty if no cell shows that item.
    Handle<GameObject> getCell(int index) const;
    void setIndex(int index);
    // Scrolls to the item, taking `loopTime` seconds for 100 units, and then sets `returnObj` and `isGet`. Without
    // `mustMove` an item that is in view stays where it is.
    void setPosition(const cellDataArgs& sCell, bool mustMove, float loopTime);

    // Both destroy every cell; the first also forgets the set-up.
    void initScroll();
    void clearObj();

    Handle<ScrollRect> scrollRect;
    Handle<ScrollCell> cellPrefab;
    Vec2 CellSize{50, 50};
    Vec2 cellOffset{0};    // the gaps
    Vec2 scrollOffset{0};  // the margin
    int numberOfColumns = 1;
    AdapationType adapationType = AdapationType::ModifyColumns;

    Handle<GameObject> returnObj;
    bool isGet = false;

private:
    void setUp();
    void showFromRow(int row);
    void refill();
    void showCell(int index, bool atFront);
    void freeCell(bool atFront);
    Task<> moveToItem(int index, bool mustMove, float loopTime);

    RectTransform& content() const;
    int axis() const;
    bool reversed() const;
    int rowCount() const;
    int indexOf(const ListData& data) const;
    Handle<ScrollCell> cellShowing(int index) const;
    // The content's move along the axis for each row scrolled.
    float rowStep() const;
    int rowInView() const;
    Vec2 contentPosition(int row) const;
    Vec2 cellPosition(int index) const;
    void sizeContent();

    DataList allData;
    bool initFinish = false;
    int visibleCellsRowCount = 0;
    int visibleCellsTotalCount = 0;
    int firstVisibleIndex = 0;  // a row
    // As they were before the set-up.
    Vec2 initCellSize{0};
    int preNumberOfColumns = 1;
    std::deque<Handle<ScrollCell>> localCellsPool;
    std::deque<Handle<ScrollCell>> cellsInUse;  // in the order of their items
    Routine move_;
    Tween moveTween_;
};

namespace Tools {

// Readies `scroll`, or a new controller on the scroll view, with the cell template `scrollObj`. A width, or else a
// height, that isn't -1 replaces the template's.
Task<Handle<ScrollLoopController>> setScrollAsync(Handle<ScrollLoopController> scroll, Handle<ScrollRect> rect,
                                                  AssetRef scrollObj, Vec2 cellOffset, float scrollSizeW = -1,
                                                  float scrollSizeH = -1);

}  // namespace Tools
}  // namespace game
