/*
 * Drives the UI with pointer events and checks who receives them and how the widgets respond.
 * Tests build a small canvas, send presses, moves and releases at screen points, and mostly let
 * handlers append words to `heard`, so that one string comparison covers which events came, in
 * what order, and that no others did. Since `heard` is not cleared within a test, later
 * expectations contain the earlier words too.
 */
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The center of the screen, where the objects that are given no anchor or position are centered.
constexpr Vec2 kMiddle{540, 960};

class UiInput : public UiTest {
protected:
    void listen(Handle<GameObject> target) {
        const Handle<EventTrigger> trigger = target->add<EventTrigger>();
        using enum PointerKind;
        for (const PointerKind kind : {Down, Up, Click, BeginDrag, Drag, EndDrag}) {
            // `kind` is copied because the handler outlives the loop. A space follows each name,
            // so expected strings end in one.
            trigger->add(kind, [this, kind](PointerEvent&) { heard += fmt::format("{} ", enumName(kind)); });
        }
    }

    static std::vector<std::string> namesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : raycastAll(point)) names.push_back(hit.object->name());
        return names;
    }

    std::string heard;
};

class RefusesLeftHalf : public Component, public RaycastFilter {
public:
    // Added to Parent, this also takes away hits on Child inside it, so left of the middle neither
    // is listed.
    bool isRaycastLocationValid(Vec2 point, const Camera*) override { return point.x >= kMiddle.x; }
};

TEST_F(UiInput, HitsComeTopmostFirstAndRespectMasksGroupsAndFilters) {
    build(R"(<object name="Raised"><Canvas overrideSorting="true" sortingOrder="1"/><HitArea/></object>
             <object name="Parent"><HitArea/><object name="Child"><HitArea/></object></object>
             <object name="Decoration"><Image/></object>
             <object name="Ghost"><CanvasGroup blocksRaycasts="false"/><HitArea/></object>
             <object size="10"><RectMask/><object name="Clipped"><HitArea/></object></object>)");
    object("Parent")->add<RefusesLeftHalf>();
    // Raised comes first through its sorting order although it is written first; within the same
    // canvas, later objects lie on top. The mask of size 10 reaches 5 to either side, so Clipped
    // is hit at +2 but no longer at +20.
    EXPECT_THAT(namesAt(kMiddle + 2.0f), ElementsAre("Raised", "Clipped", "Child", "Parent"));
    EXPECT_THAT(namesAt(kMiddle + 20.0f), ElementsAre("Raised", "Child", "Parent"));
    EXPECT_THAT(namesAt(kMiddle - 20.0f), ElementsAre("Raised"));
}

TEST_F(UiInput, AColliderKeepsItsGestureWhenAScreenOpensOverIt) {
    build(R"(<object name="Screen" anchor="fill" active="false"><HitArea/></object>)");
    object("Camera")->add<PhysicsRaycaster>();
    listen(Template::parse(R"(<object name="Board"><BoxCollider2D size="4"/></object>)")->instantiate());

    press(kMiddle);
    // A move this small does not begin a drag yet; the one by 100 does.
    move(kMiddle + 3.0f);
    EXPECT_EQ(heard, "Down ");
    move(kMiddle + 100.0f);
    object("Screen")->setActive(true);
    // The gesture still belongs to the Board although the Screen now covers it, so Up and EndDrag
    // go there, without a Click after a drag. The tap that follows is a new press and goes to the
    // Screen, which adds nothing to `heard`.
    release(kMiddle + 100.0f);
    tap(kMiddle);
    EXPECT_EQ(heard, "Down BeginDrag Drag Up EndDrag ");
}

TEST_F(UiInput, SwitchingInputOffEndsAPressWithoutAClick) {
    build(R"(<object name="Pad" size="100"/>)");
    listen(object("Pad"));
    press(kMiddle);
    EventSystem::current()->setEnabled(false);
    // The Pad gets one Up to close its press, but no Click. This release and the tap after it must
    // leave no trace, also not once input is back on.
    release(kMiddle);
    tap(kMiddle);
    EXPECT_EQ(heard, "Down Up ");

    EventSystem::current()->setEnabled(true);
    tap(kMiddle);
    EXPECT_EQ(heard, "Down Up Down Up Click ");
}

TEST_F(UiInput, ATapWithinOneFrameIsSeenHeld) {
    // Pushed without running a frame, so that press and release wait in the queue together. The
    // release is held over to the next frame; otherwise code that polls `pointerHeld()` would miss
    // the tap.
    global<InputQueue>().push({.kind = InputEvent::Kind::PointerDown, .position = kMiddle});
    release(kMiddle);
    EXPECT_TRUE(input().pointerWentDown() && input().pointerHeld());
    frames();
    EXPECT_TRUE(input().pointerWentUp() && !input().pointerHeld());
    EXPECT_EQ(input().touchCount(), 1);
}

TEST_F(UiInput, ADisabledButtonPassesTheClickOnAndAGreyOneSwallowsIt) {
    build(R"(<object name="Outer" size="400"><Button/><object name="Inner" size="100"><Button/></object></object>)");
    get<Button>("Outer")->onClick.add([this] { heard += "outer "; });
    const Handle<Button> inner = get<Button>("Inner");
    inner->onClick.add([this] { heard += "inner "; });

    tap(kMiddle);
    press(kMiddle);
    // Inner reaches 50 from the middle and Outer 200, so the press begins on one and ends on the
    // other, and neither is clicked.
    release(kMiddle + 100.0f);
    inner->interactable = false;
    tap(kMiddle);
    inner->setEnabled(false);
    tap(kMiddle);
    EXPECT_EQ(heard, "inner outer ");
}

TEST_F(UiInput, AHandlerMayDestroyItsObjectOrFail) {
    build(R"(<object name="Broken"><Button onClick="nobody"/></object><object name="Doomed"><Button/></object>)");
    // Doomed lies above Broken, so the first tap destroys it from within its own click handler.
    // The second tap then reaches Broken, whose handler name cannot be resolved, and that must end
    // as one reported error.
    get<Button>("Doomed")->onClick.add([this] { object("Doomed")->destroyNow(); });
    tap(kMiddle);
    tap(kMiddle);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"nobody\"")));
}

TEST_F(UiInput, OneToggleOfAGroupIsOnAndOnlyChangesAreReported) {
    build(R"(<object name="Tabs"><ToggleGroup/>
               <object name="A" pos="-200 0"><Toggle group="Tabs" isOn="true"/></object>
               <object name="B" size="100"><Toggle joinsParentGroup="true" whenOn="Mark"/><object name="Mark"/></object>
             </object>)");
    for (const std::string name : {"A", "B"}) {
        get<Toggle>(name)->onValueChanged.add([this, name](bool on) { heard += name + (on ? "+ " : "- "); });
    }
    EXPECT_FALSE(object("Mark")->activeSelf());
    // The first tap turns B on, with A reported off before it. The second taps the toggle that is
    // already on, which neither switches it off nor reports anything.
    tap(kMiddle);
    tap(kMiddle);
    EXPECT_TRUE(object("Mark")->activeSelf());
    get<Toggle>("A")->setOn(true);
    get<Toggle>("A")->setOn(true);
    EXPECT_EQ(heard, "A- B+ B- A+ ");
}

TEST_F(UiInput, ASliderFollowsTheFingerWithinItsBounds) {
    build(R"(<object name="Slider" size="400 40"><Slider max="10" fill="Fill" handle="Knob"/>
               <object name="Fill" Image.fill="Bar"/><object name="Knob" size="20"/>
             </object>)");
    const Handle<Slider> slider = get<Slider>("Slider");
    // The slider spans x from 340 to 740, so 640 is 300 / 400 = 0.75 of the way, or 7.5 of 10. The
    // knob, 20 wide, is centered there and starts at 630.
    press({640, 960});
    EXPECT_NEAR(slider->value(), 7.5f, 0.001f);
    EXPECT_NEAR(get<Image>("Fill")->fillAmount(), 0.75f, 0.001f);
    EXPECT_EQ(box("Knob"), "630 950 20 20");
    // Far outside the slider in both directions: the drag goes on and the value stops at the
    // maximum.
    move({1000, 100});
    EXPECT_EQ(slider->value(), 10);
    slider->setValue(NAN);
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(UiInput, AListGlidesAfterAFlickAndSpringsBackFromItsEnd) {
    build(R"(<object name="List" size="400"><ScrollRect content="Content"/>
               <object name="Content" anchor="fill-top" size="0 5400"/>
             </object>)");
    const Handle<ScrollRect> list = get<ScrollRect>("List");
    const auto scrolled = [&] { return list->content->anchoredPosition().y; };
    const auto swipe = [&](float step) {
        press(kMiddle);
        for (float i = 1; i <= 6; ++i) move(kMiddle + Vec2(0, i * step));
        release(kMiddle + Vec2(0, 6 * step));
    };

    // The finger pulls 6 * 30 = 180 past the top, but the content follows by less than that, and
    // then springs back to 0.
    swipe(-30);
    EXPECT_TRUE(scrolled() < -20 && scrolled() > -150) << scrolled();
    seconds(2);
    EXPECT_NEAR(scrolled(), 0, 0.1);

    swipe(30);
    seconds(0.3);
    EXPECT_GT(scrolled(), 400);
    tap(kMiddle);
    EXPECT_EQ(list->velocity, Vec2(0));

    // 1 is the top and 0 the bottom. The content is 5400 high in a view of 400, which leaves 5000
    // to scroll: (1 - 0.2) * 5000 = 4000.
    list->setVerticalNormalizedPosition(0.2f);
    EXPECT_NEAR(scrolled(), 4000, 0.1);

    // Content that has become shorter than the view returns to the top.
    list->content->setSize(1, 100);
    seconds(2);
    EXPECT_NEAR(scrolled(), 0, 0.1);
}

}  // namespace
}  // namespace engine
