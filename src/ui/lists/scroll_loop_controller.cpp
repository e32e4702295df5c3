/*
 * Covers a long list with a fixed number of cells and recycles them as the content scrolls. The
 * calls that bring data with a redraw run the set-up if needed, size the content to its rows and
 * fill the window from the content's position. Each update then compares the row at that position
 * with `firstVisibleIndex` and passes cells through `localCellsPool` from one end of `cellsInUse`
 * to the other. `cellsInUse` must stay in item order, because cells are freed by end and not by
 * index. `scrollRect` and `cellPrefab` must be set before the first data arrives.
 */
#include "ui/lists/scroll_loop_controller.h"

#include "boot/asset_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tweens.h"
#include "util/commonfun/object_tree.h"

namespace game {

void ScrollCell::setDataObject(ListData data) {
    dataObject = std::move(data);
    configureCellData();
}

// Only stores the values; `showCell` draws separately, once the cell is active.
void ScrollCell::init(Handle<ScrollLoopController> owner, ListData data, int index) {
    controller = std::move(owner);
    dataObject = std::move(data);
    dataIndex = index;
}

void ScrollLoopController::fields(Fields& f) {
    f("scrollRect", scrollRect);
    f("cellPrefab", cellPrefab);
    f("CellSize", CellSize);
    f("cellOffset", cellOffset);
    f("scrollOffset", scrollOffset);
    f("numberOfColumns", numberOfColumns);
    f("adapationType", adapationType);
}

// -- Cells

void ScrollLoopController::setUp() {
    const Vec2 view = scrollRect->view().size();
    // Takes one gap off per cell before dividing: a view of 320 with cells of 50 and gaps of 10
    // gives (320 - 64) / 50 = 5.12.
    const Vec2 fitting = (view - view / CellSize * cellOffset) / CellSize;
    const int across = 1 - axis();
    // Saved before the lines below overwrite them, so that `initScroll` can put them back.
    initCellSize = CellSize;
    preNumberOfColumns = numberOfColumns;

    if (adapationType <= AdapationType::ModifyColumnsCenter) numberOfColumns = toInt(fitting[across]);
    // Row and column arithmetic divides by this count, so a view narrower than one cell still gets
    // a column.
    numberOfColumns = std::max(numberOfColumns, 1);
    if (adapationType == AdapationType::FixedColumnsCenter) CellSize[across] = view[across] / numberOfColumns;
    visibleCellsRowCount = std::max(ceilToInt(fitting[axis()]), 1);
    // The extra row covers the far edge while the first row is partly scrolled out.
    visibleCellsTotalCount = numberOfColumns * (visibleCellsRowCount + 1);

    RectTransform& model = ObjectArg(cellPrefab).rect();
    model.gameObject().setActive(false);
    // `cellPosition` measures from the content's top left corner, so the anchors and pivot of the
    // cells must lie there.
    model.setAnchors({0, 1}, {0, 1});
    model.setPivot({0, 1});
    model.setAnchoredPosition({10'000, 10'000});
    initFinish = true;
}

void ScrollLoopController::showFromRow(int row) {
    // The content is sized first because `contentPosition` clamps to its length, and refilling
    // comes last because it reads the row from the new position.
    sizeContent();
    scrollRect->stopMovement();
    content().setAnchoredPosition(contentPosition(row));
    refill();
}

// Returns all cells to the pool, tops the pool up to the window's size and lays the window out
// again. Existing cells are reused, so only the shortfall is cloned.
void ScrollLoopController::refill() {
    while (!cellsInUse.empty()) freeCell(true);
    while (std::ssize(localCellsPool) < visibleCellsTotalCount) {
        localCellsPool.push_back(Commonfun::CloneGameObject(cellPrefab, content().gameObject()));
    }
    firstVisibleIndex = rowInView();
    for (int i = 0; i < visibleCellsTotalCount; ++i) showCell(firstVisibleIndex * numberOfColumns + i, false);
}

void ScrollLoopController::update() {
    if (allData.empty() || cellsInUse.empty()) return;
    const int row = rowInView();
    // After a jump longer than the view, hardly a cell could stay, so the window is rebuilt
    // instead of stepped row by row.
    if (std::abs(row - firstVisibleIndex) > visibleCellsRowCount) return refill();
    while (firstVisibleIndex != row && !cellsInUse.empty()) {
        const bool forward = row > firstVisibleIndex;
        const int firstShown = firstVisibleIndex * numberOfColumns;
        firstVisibleIndex += forward ? 1 : -1;
        for (int i = 0; i < numberOfColumns; ++i) {
            freeCell(forward);
            // With 3 columns, 12 cells and first row 2, a step forward frees items 6 to 8 and
            // shows 18 to 20 at the back. A step back frees 17 to 15 and shows 5, 4, 3 at the
            // front, descending so that the order holds.
            showCell(forward ? firstShown + visibleCellsTotalCount + i : firstShown - 1 - i, !forward);
        }
    }
}

void ScrollLoopController::showCell(int index, bool atFront) {
    // A cell may have cleared the list while it drew itself.
    if (localCellsPool.empty()) return;
    const Handle<ScrollCell> cell = localCellsPool.front();
    localCellsPool.pop_front();
    cellsInUse.insert(atFront ? cellsInUse.begin() : cellsInUse.end(), cell);

    // Places past the end of the data still take a cell, inactive and with index -1, so the window
    // keeps its full count.
    const bool hasItem = index < std::ssize(allData);
    ObjectArg(cell).rect().setAnchoredPosition(cellPosition(index));
    cell->init(nullptr, hasItem ? allData[index] : ListData(), hasItem ? index : -1);
    cell->gameObject().setActive(hasItem);
    if (hasItem) cell->configureCellData();
}

// The cell keeps its look and active state until `showCell` takes it from the pool again.
void ScrollLoopController::freeCell(bool atFront) {
    if (cellsInUse.empty()) return;
    const auto place = atFront ? cellsInUse.begin() : cellsInUse.end() - 1;
    localCellsPool.push_back(*place);
    cellsInUse.erase(place);
}

void ScrollLoopController::clearObj() {
    for (auto* cells : {&cellsInUse, &localCellsPool}) {
        // The exchange empties each queue before its cells are destroyed, so neither holds a
        // handle to a dying cell.
        for (const Handle<ScrollCell>& cell : std::exchange(*cells, {})) {
            if (cell) cell->gameObject().destroy();
        }
    }
}

void ScrollLoopController::initScroll() {
    clearObj();
    // Without a finished set-up there are no saved values to restore.
    if (!std::exchange(initFinish, false)) return;
    CellSize = initCellSize;
    numberOfColumns = preNumberOfColumns;
}

// -- Data

void ScrollLoopController::initWithData(DataList cellDataList, int startIndex) {
    if (!initFinish) setUp();
    allData = std::move(cellDataList);
    // Counted from the end, start index 0 of 10 items is item 9, which in 3 columns lies in row 3.
    const int first = content().pivot().y == 1 ? static_cast<int>(allData.size()) - 1 - startIndex : startIndex;
    showFromRow(first / numberOfColumns);
}

void ScrollLoopController::addData(DataList data) {
    if (!initFinish) setUp();
    allData = std::move(data);
    sizeContent();
    refill();
}

void ScrollLoopController::setData(DataList data) {
    if (!initFinish) setUp();
    allData = std::move(data);
    // The row comes from the old data; `contentPosition` clamps it if the new list is shorter.
    showFromRow(firstVisibleIndex);
}

void ScrollLoopController::updateCellData(const ListData& data, int index) {
    // The lookup goes by equality, so among duplicates the first one is updated.
    if (index == -1) index = indexOf(data);
    if (index < 0 || index >= std::ssize(allData)) return;
    allData[index] = data;
    if (const Handle<ScrollCell> cell = cellShowing(index)) cell->setDataObject(data);
}

Handle<GameObject> ScrollLoopController::getCell(int index) const {
    const Handle<ScrollCell> cell = cellShowing(index);
    return cell ? &cell->gameObject() : nullptr;
}

int ScrollLoopController::indexOf(const ListData& data) const {
    const auto found = std::ranges::find(allData, data);
    return found == allData.end() ? -1 : static_cast<int>(found - allData.begin());
}

Handle<ScrollCell> ScrollLoopController::cellShowing(int index) const {
    const auto found = std::ranges::find(cellsInUse, index, &ScrollCell::DataIndex);
    // Blank cells carry index -1, so a negative index would otherwise match one of them.
    return index < 0 || found == cellsInUse.end() ? nullptr : *found;
}

// -- Moving

void ScrollLoopController::setIndex(int index) {
    content().setAnchoredPosition({content().anchoredPosition().x, CellSize.y * static_cast<float>(index)});
}

void ScrollLoopController::setPosition(const cellDataArgs& sCell, bool mustMove, float loopTime) {
    // The routine and its tween are stopped separately, so that an earlier move can't go on
    // pulling the content towards its old goal.
    move_.stop();
    moveTween_.kill();
    isGet = false;
    move_ = startRoutine(moveToItem(indexOf(sCell.data), mustMove, loopTime));
}

Task<> ScrollLoopController::moveToItem(int index, bool mustMove, float loopTime) {
    const Handle<ScrollCell> shown = cellShowing(index);
    // The last cell in use belongs to the extra row and may lie outside the view, so it doesn't
    // count as in view.
    const bool inView = shown && shown != cellsInUse.back();
    if (index >= 0 && (mustMove || !inView)) {
        const Vec2 goal = contentPosition(index / numberOfColumns);
        // A distance of 250 with a `loopTime` of 0.2 takes 0.5 seconds.
        const float seconds = glm::distance(goal, content().anchoredPosition()) / 100 * loopTime;
        scrollRect->stopMovement();
        moveTween_ = tweenAnchoredPosition(content(), goal, seconds);
        // Tweens move after updates, so the cells have caught up once this sees the end.
        while (moveTween_.active()) co_await nextFrame();
    }
    co_await endOfFrame();
    // Data that isn't in the list arrives here with index -1, which leaves `returnObj` empty but
    // still sets `isGet`.
    returnObj = getCell(index);
    isGet = true;
}

// -- Measures

RectTransform& ScrollLoopController::content() const {
    return *scrollRect->content;
}

int ScrollLoopController::axis() const {
    return scrollRect->horizontal ? 0 : 1;
}

bool ScrollLoopController::reversed() const {
    return axis() == 0 ? content().pivot().x == 1 : content().pivot().y == 0;
}

int ScrollLoopController::rowCount() const {
    // Rounds up, so 10 items in 3 columns make 4 rows.
    return (static_cast<int>(allData.size()) + numberOfColumns - 1) / numberOfColumns;
}

float ScrollLoopController::rowStep() const {
    const float pitch = (CellSize + cellOffset)[axis()];
    // Scrolling on moves the content up (positive) or left (negative); a pivot on the opposite
    // edge turns the sign round.
    return (axis() == 0) != reversed() ? -pitch : pitch;
}

int ScrollLoopController::rowInView() const {
    const int row = toInt(content().anchoredPosition()[axis()] / rowStep());
    // With 20 rows and 5 in view, the first row stops at 14, so that the window of 6 ends on row
    // 19. The outer maximum comes last because a short list makes that limit negative.
    return std::max(std::min(row, rowCount() - visibleCellsRowCount - 1), 0);
}

// As near to showing that row first as the content's end allows.
Vec2 ScrollLoopController::contentPosition(int row) const {
    const float travel = std::max((content().size() - scrollRect->view().size())[axis()], 0.0f);
    // Row 4 at a pitch of 60 asks for 240, but content of 400 in a view of 200 can travel only
    // 200.
    const float distance = clampTo(static_cast<float>(row) * std::abs(rowStep()), 0.0f, travel);
    Vec2 position = content().anchoredPosition();
    position[axis()] = std::copysign(distance, rowStep());
    return position;
}

Vec2 ScrollLoopController::cellPosition(int index) const {
    const int row = index / numberOfColumns;
    Vec2 place;
    // Reversed rows are placed from the far end, so a change in the row count moves every item.
    place[axis()] = static_cast<float>(reversed() ? rowCount() - 1 - row : row);
    place[1 - axis()] = static_cast<float>(index % numberOfColumns);

    const Vec2 pitch = CellSize + cellOffset;
    Vec2 fromTopLeft = place * pitch + scrollOffset;
    // Centres the columns: 5 at a pitch of 60 with gaps of 10 span 290, which in a view of 320
    // shifts them by 15.
    if (axis() == 1) fromTopLeft.x += (scrollRect->view().size().x - (pitch.x * numberOfColumns - cellOffset.x)) / 2;
    return {fromTopLeft.x, -fromTopLeft.y};
}

void ScrollLoopController::sizeContent() {
    const float length = std::abs(rowStep()) * static_cast<float>(rowCount());
    // A vertical list drops the gap after its last row; the maximum keeps an empty list from
    // getting a negative height.
    content().setSize(axis(), axis() == 0 ? length : std::max(length - cellOffset.y, 0.0f));
}

Task<Handle<ScrollLoopController>> Tools::setScrollAsync(Handle<ScrollLoopController> scroll, Handle<ScrollRect> rect,
                                                         AssetRef scrollObj, Vec2 cellOffset, float scrollSizeW,
                                                         float scrollSizeH) {
    // Await the result before passing data, since the set-up reads the template and cell size
    // assigned below. `initScroll` belongs before this call, because it would put the old cell
    // size back.
    if (!scroll) scroll = rect->gameObject().add<ScrollLoopController>();
    scroll->scrollRect = rect;
    const Handle<GameObject> model = co_await AssetManager::Instance().LoadAsset(scrollObj);
    scroll->cellPrefab = model->get<ScrollCell>();
    scroll->CellSize = ObjectArg(model).rect().size();
    if (scrollSizeW != -1) {
        scroll->CellSize.x = scrollSizeW;
    } else if (scrollSizeH != -1) {
        scroll->CellSize.y = scrollSizeH;
    }
    scroll->cellOffset = cellOffset;
    co_return scroll;
}

}  // namespace game
