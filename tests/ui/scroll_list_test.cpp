/*
 * Scrolls, edits and drags lists in a view of 500 x 500 and checks which entries get cells and
 * where they stand. A helper fills a list with consecutive numbers, so that at first an entry's
 * value is also its index, and records each number as it is rendered. The tests then change the
 * list or move its content and let frames run before they look, because the cells catch up only as
 * frames pass.
 */
#include <ranges>

#include "engine/render/screen.h"
#include "support/engine_test.h"
#include "ui/lists/list_owners.h"

namespace game {
namespace {

using testing::ElementsAre;

class ScrollListTest : public EngineTest {
protected:
    template <class List, class Layout>
    List& makeList(int entries, Layout layout, Vec2 cell = {500, 100}) {
        auto made = std::make_unique<List>(view->get<ScrollRect>(), ItemPrefab{cellTemplate, cell}, layout);
        // Added before the entries, so that the first cells are recorded too.
        made->onRenderItem.add(
            [this](ScrollListItem&, const ListData& data, bool) { rendered.push_back(data.as<int>()); });
        made->AddRange(std::views::iota(0, entries));
        list = std::move(made);
        frames();
        return static_cast<List&>(*list);
    }

    // Moves the content itself, without a finger: a positive y brings later rows into view, a
    // negative x later pages.
    void moveContent(Vec2 by) {
        content->setLocalPosition(Vec2(content->localPosition()) + by);
        frames(2);
    }

    Handle<GameObject> view = Template::parse(R"(
        <object name="View" size="500 500" pivot="0 1">
          <ScrollRect content="Content" movement="Unrestricted"/>
          <object name="Content" anchor="top-left"/>
        </object>)")
                                  ->instantiate();
    Handle<GameObject> content = view->find("Content");
    std::shared_ptr<Template> cellTemplate = Template::parse(R"(<object name="Cell" size="10 10"/>)");
    std::unique_ptr<IScrollList> list;
    std::vector<int> rendered;
};

TEST_F(ScrollListTest, TenThousandEntriesNeedOnlyTheVisibleCellsAndASmallPool) {
    auto& rows = makeList<VerticalScrollList>(10'000, VerticalLayoutSettings{.gap = 10});
    // A row and its gap take 110, so entry 4, at 440, is the last to begin within 500. Moving by
    // 110 brings in entry 5 alone; rows still in view aren't rendered again.
    EXPECT_THAT(std::exchange(rendered, {}), ElementsAre(0, 1, 2, 3, 4));
    moveContent({0, 110});
    EXPECT_THAT(rendered, ElementsAre(5));

    for (const int index : {9000, 17, 4321, 9999}) {
        rows.ScrollToItem(index);
        frames(2);
        // Scrolling stops at the end of the content: asked for 9999, the list shows 9995 to 9999.
        EXPECT_EQ(rows.CheckItemShowingMin(), std::min(index, 9995));
        const auto active = std::ssize(content->getAllInChildren<ScrollListItem>());
        EXPECT_EQ(active, 5);
        EXPECT_LE(content->childCount() - active, rows.recycleCountLimit);
    }
    EXPECT_EQ(rows.GetDistanceToEnd().y, 0);
}

TEST_F(ScrollListTest, ChangesAboveTheWindowLeaveItsEntriesInView) {
    makeList<VerticalScrollList>(100, VerticalLayoutSettings{.gap = 10}).ScrollToItem(50);
    frames(2);
    const Vec2 toEnd = list->GetDistanceToEnd();
    EXPECT_TRUE(list->Remove(3));
    EXPECT_FALSE(list->Remove(3));
    frames(2);
    EXPECT_EQ(list->GetDistanceToEnd(), toEnd);
    EXPECT_EQ(list->GetData(list->CheckItemShowingMin()).data, ListData(50));

    // Removing 3 moved entry 50 to index 49. At a height of 400 it leaves room only for the top of
    // the next row, 410 further down, and adds 300 to the content.
    content->find<ScrollListItem>("item_49")->setHeight(400);
    frames(2);
    EXPECT_EQ(list->CheckItemShowingMax(), 50);
    EXPECT_EQ(list->ContentHeight(), 99 * 110 - 10 + 300);
}

TEST_F(ScrollListTest, AListWhoseObjectsWereJustDestroyedCanBeClearedAndRefilled) {
    auto& rows = makeList<VerticalScrollList>(3, VerticalLayoutSettings{});
    // The cells are destroyed before the list is told to forget its entries, and Clear has to cope
    // with that. The single child at the end shows that no old cell stayed behind.
    rows.RemoveObj();
    rows.Clear();
    frames(2);
    rows.Add(7);
    frames(2);
    EXPECT_THAT(rendered, ElementsAre(0, 1, 2, 7));
    EXPECT_EQ(content->childCount(), 1);
}

TEST_F(ScrollListTest, ADragTurnsOnePageOrSnapsBack) {
    makeList<HorizontalScrollList>(3, HorizontalLayoutSettings{}, {500, 500}).setPageViewIndex(1);
    frames(2);
    list->movePageViewIndex = true;
    std::vector<int> turnedTo;
    // Added once the starting page is set, so only drags are recorded. Three of the six turn a
    // page; those that snap back or push past an end report nothing.
    list->movePageCallBack.add([&](int page, bool animated, bool byDrag) {
        EXPECT_TRUE(animated && byDrag);
        turnedTo.push_back(page);
    });

    // The share of the screen's width dragged, and the page after that.
    const std::pair<float, int> drags[]{{-0.09f, 1}, {-0.11f, 2}, {-0.3f, 2}, {0.11f, 1}, {0.4f, 0}, {0.3f, 0}};
    // The turn comes between 0.09 and 0.11 of the screen's width, and even 0.4 turns only one
    // page.
    for (const auto& [share, page] : drags) {
        moveContent({share * screen().size().x, 0});
        seconds(0.5);
        EXPECT_EQ(content->localPosition().x, -500.0f * page) << share;
    }
    EXPECT_THAT(turnedTo, ElementsAre(2, 1, 0));
}

TEST_F(ScrollListTest, AGridShowsTheCellsOfItsVisibleRows) {
    auto& grid = makeList<GridScrollList>(100, GridLayoutSettings{.gapX = 10, .gapY = 10}, {150, 150});
    EXPECT_EQ(grid.colCount, 3);
    // Rows are 160 apart, and item 31 lies in row 31 / 3 = 10. Rows 10 to 13 begin within the 500
    // shown, which makes items 30 to 41.
    grid.ScrollToItem(31);
    frames(2);
    EXPECT_EQ(grid.CheckItemShowingMin(), 30);
    EXPECT_EQ(grid.CheckItemShowingMax(), 41);
    EXPECT_EQ(content->find("item_34")->localPosition(), Vec3(160, -11 * 160, 0));
}

}  // namespace
}  // namespace game
