/*
 * Checks where layout puts rectangles, as `box()` strings of left, bottom, width and height with y
 * growing upwards. The tests build a canvas from XML, read the boxes, change the screen, the
 * hierarchy or a text, and read them again. Changes to rows and columns are followed by
 * `frames()`, since those are laid out again during a frame, while moves and changes of parent are
 * read back at once.
 */
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsPlaceRectanglesAndFollowTheScreen) {
    build(R"(<object name="Corner" anchor="top-right" pos="-10 -20" size="100 50"/>
             <object name="Bar" anchor="fill-bottom" margins="10 0 30 0" pos="0 5" size="0 60">
               <object name="Half" anchor="0.5 0 1 1" margins="4"/>
             </object>)");
    EXPECT_EQ(box("Corner"), "970 1850 100 50");
    // The margins take 10 on the left and 30 on the right: 1080 - 40 = 1040. Half begins in the
    // middle of that, at 10 + 520 = 530, and its margin of 4 makes it 534 and 520 - 8 = 512 wide.
    EXPECT_EQ(box("Bar"), "10 5 1040 60");
    EXPECT_EQ(box("Half"), "534 9 512 52");

    // Half the scale, and wider than the reference: the canvas grows sideways.
    screen().setResolution(720, 960);
    frames();
    // The height sets the scale, 960 / 1920 = 0.5, so the width is 720 / 0.5 = 1440 units. Corner
    // starts at 1440 - 10 - 100 = 1330 units, which is pixel 665.
    EXPECT_EQ(get<RectTransform>("Canvas")->size(), Vec2(1440, 1920));
    EXPECT_EQ(box("Corner"), "665 925 50 25");
}

TEST_F(UiLayout, PositionsAgreeAfterMovesAndChangesOfParent) {
    build(R"(<object name="Box" anchor="bottom-left" size="200"/>
             <object name="Dot" anchor="top-left" pos="10 -10" size="20"/>)");
    const Handle<RectTransform> dot = get<RectTransform>("Dot");

    object("Dot")->setLocalPosition(Vec2(0, 0));
    // Local positions count from the center of the canvas, anchored ones from its top left corner
    // here.
    EXPECT_EQ(dot->anchoredPosition(), Vec2(540, -960));

    dot->setAnchoredPosition({10, -10});
    // Without the second argument the anchored position is kept and the Dot moves along with its
    // new parent. With `true` it stays where it is on the screen, and the anchored position is
    // worked out anew: 190 - 1920 = -1730.
    object("Dot")->setParent(object("Box"));
    EXPECT_EQ(box("Dot"), "10 170 20 20");

    object("Dot")->setParent(object("Canvas"), true);
    EXPECT_EQ(box("Dot"), "10 170 20 20");
    EXPECT_NEAR(dot->anchoredPosition().y, -1730, 0.01);
}

TEST_F(UiLayout, SafeAreaLeavesTheInsetsFree) {
    screen().setSafeInsets(120, 60);
    build(R"(<object name="Safe"><SafeArea/></object>)");
    EXPECT_EQ(box("Safe"), "0 60 1080 1740");
}

TEST_F(UiLayout, RowsShareOutSpareRoomAndCloseGaps) {
    build(R"(<object anchor="bottom-left" size="500 100"><Row spacing="10" padding="20" align="top-left"/>
               <object name="A" size="100 40"/>
               <object name="Badge" size="10"><LayoutElement ignore="true"/></object>
               <object name="B" size="1 60"><LayoutElement flexible="1 -1"/></object>
               <object name="C" size="50 20"/>
             </object>)");
    EXPECT_EQ(box("A"), "20 40 100 40");
    // B takes what is left: 500 - 2 * 20 padding - 2 * 10 spacing - 100 - 50 = 290. The ignored
    // Badge costs neither room nor a gap.
    EXPECT_EQ(box("B"), "130 20 290 60");
    EXPECT_EQ(box("C"), "430 60 50 20");
    EXPECT_EQ(box("Badge"), "245 45 10 10");

    object("A")->setActive(false);
    object("C")->setAsFirstSibling();
    frames();
    EXPECT_EQ(box("C"), "20 60 50 20");
    EXPECT_EQ(box("B"), "80 20 400 60");
}

TEST_F(UiLayout, NestedFittersGrowWithTheirContentAndThenRest) {
    build(R"(<object name="List" anchor="top-left" size="320 0">
               <Column stretch="true" align="top"/><SizeFitter height="Preferred"/>
               <object name="Cells" size="0">
                 <Grid cell="100" spacing="10" centerLastRow="true"/><SizeFitter height="Preferred"/>
                 <object name="Cell$i" repeat="4" size="1"/>
               </object>
               <object name="Note"><Label text="short"/></object>
             </object>)");
    // Three cells fill a row, 3 * 100 + 2 * 10 = 320, so four need two rows, 210 high. The last
    // one is centered at (320 - 100) / 2 = 110.
    EXPECT_EQ(box("Cells"), "0 1710 320 210");
    EXPECT_EQ(box("Cell3"), "110 1710 100 100");
    const float oneLine = get<RectTransform>("Note")->size().y;
    EXPECT_EQ(get<RectTransform>("List")->size().y, 210 + oneLine);

    const int rebuilds = layoutRebuildCount();
    get<Label>("Note")->setText("short");
    // Ten frames show that the layout has come to rest: nested fitters that kept waking each other
    // would raise the count.
    frames(10);
    EXPECT_EQ(layoutRebuildCount(), rebuilds);

    get<Label>("Note")->setText("a remark that is too long for one line");
    object("Cell0")->destroyNow();
    frames(10);
    // The longer text and the lost cell are settled by a single rebuild.
    EXPECT_EQ(layoutRebuildCount(), rebuilds + 1);
    EXPECT_GT(get<RectTransform>("Note")->size().y, 1.5f * oneLine);
    EXPECT_EQ(box("Cells"), "0 1820 320 100");
}

TEST_F(UiLayout, ABoundLabelFollowsTheLanguageUntilItIsGivenAText) {
    build(R"(<object name="Bound" Label.key="days"/><object name="Plain" Label.key="days"/>)");
    get<Label>("Plain")->setText("7");
    localization().setLocale("zh-CN");
    EXPECT_EQ(get<Label>("Bound")->text(), "天");
    EXPECT_EQ(get<Label>("Plain")->text(), "7");
}

}  // namespace
}  // namespace engine
