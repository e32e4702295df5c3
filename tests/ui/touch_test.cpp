/*
 * Presses, holds and drags on small scenes to check which object hears a touch and what it makes
 * of it. Each test builds its objects from markup, hooks handlers that add a word to a shared
 * list, then touches fixed points and compares the words in order. Where the list is used again
 * within a test, it is emptied by an exchange as it is checked. The last test reads the size of a
 * panel instead.
 */
#include "engine/base/date_time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui_fixture.h"
#include "ui/framework/components.h"
#include "ui/touch/click_over.h"
#include "ui/touch/obj_touch.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchTest : public UiTest {
protected:
    // Objects built without a position are centred here; kLeft is 400 further left, the centre of
    // those at pos="-400 0".
    static constexpr Vec2 kMiddle{540, 960};
    static constexpr Vec2 kLeft{140, 960};

    TouchTest() {
        registerFrameworkComponents();
        // The clock is simulated so that the length of a press doesn't hang on how fast the test
        // runs.
        wallClock().simulate(DateTime::utcNow());
    }

    objTouch& listenTo(std::string_view name) {
        objTouch& touch = *get<objTouch>(name);
        touch.initTouch(get<Camera>("Camera"));
        touch.EntryOnlyClick();
        touch.EntryLongClick();
        touch.onOnlyClick.add([this] { heard.push_back("click"); });
        touch.onLongClick.add([this] { heard.push_back("long"); });
        touch.onLongEnd.add([this] { heard.push_back("long end"); });
        return touch;
    }
    // Fifteen frames are enough for a long press at the default longTime.
    void hold(Vec2 point) {
        press(point);
        frames(15);
        release(point);
    }

    std::vector<std::string> heard;
};

TEST_F(TouchTest, APressIsAClickOrALongPressButNeverBoth) {
    build(R"(<object name="Piece" size="200"><HitArea/><objTouch/></object>)");
    objTouch& touch = listenTo("Piece");
    tap(kMiddle);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("click"));
    hold(kMiddle);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("long", "long end"));

    // The same hold now falls short of the limit, so its release counts as a click: the time
    // decides, not the way of pressing.
    touch.longTime = 1e9;
    hold(kMiddle);
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(TouchTest, AnOverlayPassesOnOnlyWhatIsAllowed) {
    build(R"(<object name="BuyButton" size="200"><HitArea/><Button/></object>
             <object name="Piece" pos="-400 0" size="200"><HitArea/><objTouch/></object>
             <object name="Overlay" anchor="fill"><HitArea/><clickOver/></object>)");
    get<Button>("BuyButton")->onClick.add([this] { heard.push_back("bought"); });
    listenTo("Piece");

    // Part of a name is enough: "Buy" lets taps through to BuyButton, while Piece, also under the
    // overlay, hears nothing.
    clickOver::canClickName() = {"Buy"};
    tap(kLeft);
    EXPECT_FALSE(clickOver::canClick());
    EXPECT_THAT(heard, IsEmpty());
    tap(kMiddle);
    EXPECT_TRUE(clickOver::canClick());
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("bought"));

    // A target that waits for a long press gets the press, but that doesn't count as a click.
    clickOver::canClickName() = {"Piece"};
    hold(kLeft);
    EXPECT_FALSE(clickOver::canClick());
    // The word "long end" is missing here, unlike after a hold without the overlay.
    EXPECT_THAT(heard, ElementsAre("long"));
}

TEST_F(TouchTest, AMaskLetsTapsThroughItsHoleOnly) {
    build(R"(<object name="Below" anchor="fill"><HitArea/><Button/></object>
             <object name="Hole" size="200"/>
             <object name="Mask" anchor="fill"><HitArea/><maskClickRect clickRect="Hole"/></object>)");
    get<Button>("Below")->onClick.add([this] { heard.push_back("below"); });
    // The hole reaches from 440 to 640 across, so this tap at 140 meets the mask, and only the
    // next one gets through to the button below.
    tap(kLeft);
    tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("below"));
}

TEST_F(TouchTest, AGripResizesItsPanelWithinItsLimits) {
    build(R"(<object name="Panel" size="300 200" pivot="1 0.5"/>
             <object name="Grip" size="200"><HitArea/><dragPlugin dragTransform="Panel" min="250" max="450"/></object>)");
    press(kMiddle);
    // Each width follows from the 300 at the press, with a move to the left widening the panel:
    // 300 + 100 = 400, then 600 is cut to 450, and 100 is raised to 250. The 40 moved downwards or
    // upwards must not change the height.
    for (const auto& [moved, width] : {std::pair{-100.0f, 400.0f}, {-300.0f, 450.0f}, {200.0f, 250.0f}}) {
        move(kMiddle + Vec2(moved, 40));
        EXPECT_NEAR(get<RectTransform>("Panel")->size().x, width, 0.1);
        EXPECT_EQ(get<RectTransform>("Panel")->size().y, 200);
    }
}

}  // namespace
}  // namespace game
