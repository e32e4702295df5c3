/*
 * Checks a two-column list that reuses a handful of cells for a long run of numbers. The fixture
 * writes a cell prefab into a temporary folder, adds that folder to the asset store and has the
 * list built from it. Each cell takes its number as its name, so a test can read from the scene
 * which items are shown and whether each stands in its place. The tests scroll by row or ask for
 * an item, let frames run and compare the range shown.
 */
#include "engine/assets/assets.h"
#include "engine/assets/content_store.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/scroll_rect.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"
#include "ui/lists/scroll_loop_controller.h"

namespace game {

class NumberCell : public ScrollCell {
public:
    void configureCellData() override { gameObject().setName(std::to_string(DataObject().as<int>())); }
};

namespace {

class ScrollLoopTest : public SceneTest {
protected:
    // Two columns of 100 x 100 in a view of 250 x 300.
    ScrollLoopTest() {
        // The component has to be known before the prefab that names it is loaded, and the prefab
        // has to be in the store before the list asks for it.
        registerComponents<NumberCell>();
        folder.write("Cell.prefab", R"(<object name="Cell" size="10 100"><NumberCell/></object>)");
        assets().store().addFolder(folder.path());
        list = spawn(Tools::setScrollAsync(nullptr, view->get<ScrollRect>(), AssetRef("Cell"), {0, 0}, 100)).get();
    }

    static ScrollLoopController::DataList numbers(int count) {
        ScrollLoopController::DataList data;
        for (int i = 0; i < count; ++i) data.push_back(i);
        return data;
    }

    // Checks that each cell stands in its item's place.
    std::pair<int, int> shownRange() const {
        std::set<int> shown;
        for (const Handle<ScrollCell>& cell : view->getAllInChildren<ScrollCell>()) {
            const int item = parseInt(cell->gameObject().name());
            // The columns take 200 of the 250, which leaves a margin of 25 on either side. Item 5,
            // for one, is in column 1 of row 2 and stands at (125, -200).
            EXPECT_EQ(cell->gameObject().get<RectTransform>()->anchoredPosition(),
                      Vec2(25 + item % 2 * 100, item / 2 * -100));
            shown.insert(item);
        }
        // As many numbers as the range spans means that no item between the first and the last is
        // missing. The set must not be empty here, as its ends are read.
        EXPECT_EQ(std::ssize(shown), *shown.rbegin() - *shown.begin() + 1);
        return {*shown.begin(), *shown.rbegin()};
    }

    TempFolder folder;
    Handle<GameObject> view = Template::parse(R"(
        <object name="View" size="250 300">
          <ScrollRect content="Content" movement="Unrestricted"/>
          <object name="Content" anchor="top-left"/>
        </object>)")
                                  ->instantiate();
    Handle<ScrollLoopController> list;
};

TEST_F(ScrollLoopTest, EightCellsFollowTheViewBothWays) {
    list->initWithData(numbers(101), 100);
    EXPECT_EQ(shownRange(), std::pair(0, 7));
    // A height of 300 shows three rows, and a fourth makes eight cells. Rows out of range are held
    // to the ends: 99 stops with 94 to 100, seven items because 101 is odd, and -3 gives the
    // start.
    const std::tuple<int, int, int> cases[] = {{2, 4, 11}, {1, 2, 9}, {30, 60, 67}, {99, 94, 100}, {-3, 0, 7}};
    for (const auto& [row, first, last] : cases) {
        list->setIndex(row);
        frames(2);
        EXPECT_EQ(shownRange(), std::pair(first, last));
    }
    // The new data replaces the old: three items are shown, while all eight cells stay as children
    // for later use.
    list->addData(numbers(3));
    EXPECT_EQ(shownRange(), std::pair(0, 2));
    EXPECT_EQ(view->find("Content")->childCount(), 8);
}

TEST_F(ScrollLoopTest, AnItemIsBroughtIntoViewAndItsCellHandedOver) {
    list->initWithData(numbers(100), 99);
    list->setPosition({.data = 41}, false, 0.05f);
    seconds(0.5);
    EXPECT_FALSE(list->isGet);
    seconds(0.7);
    ASSERT_TRUE(list->isGet);
    EXPECT_EQ(list->returnObj->name(), "41");

    // Item 44 is in row 22, already in view below row 20, so its cell is handed over without a
    // scroll and the range still starts at 40.
    list->setPosition({.data = 44}, false, 0.05f);
    frames();
    EXPECT_EQ(list->returnObj->name(), "44");
    EXPECT_EQ(shownRange(), std::pair(40, 47));
}

}  // namespace
}  // namespace game
