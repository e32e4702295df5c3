#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/dimmer.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class UiPainting : public UiTest {
protected:
    // A tenth of the design size.
    UiPainting() { screen().setResolution(108, 192); }

    // The red of the picture at a point of the canvas, from 0 to 10.
    static int redAt(const Bitmap& picture, Vec2 point) {
        return roundToInt(picture.at(toInt(54 + point.x / 10), toInt(96 - point.y / 10)).r / 25.5f);
    }
};

TEST_F(UiPainting, FillsMasksAndGroupsShowWhatTheyShould) {
    build(R"(<object anchor="fill" Image.color="#000"/>
             <object pos="0 600" size="400"><Image fill="Left" amount="0.25"/></object>
             <object size="400"><Image fill="Radial" amount="0.25"/></object>
             <object pos="0 -600" size="200"><RectMask/><CanvasGroup alpha="0.6"/><object size="400"><Image/></object></object>)");
    const Bitmap picture = captureScreen();
    const std::pair<Vec2, int> cases[] = {{{-150, 600}, 10}, {{-50, 600}, 0}, {{150, 150}, 10}, {{150, -50}, 0},
                                          {{-50, 150}, 0},   {{50, -600}, 6}, {{150, -600}, 0}};
    for (const auto& [point, red] : cases) EXPECT_EQ(redAt(picture, point), red) << point.x << " " << point.y;
}

TEST_F(UiPainting, TheDimmerLeavesItsHoleClear) {
    build(R"(<object anchor="fill"><Image/></object><object name="Dimmer" anchor="fill" Dimmer.color="#000"/>)");
    const Vec2 center{200, 300}, nearEdge{370, 300}, nearCorner{370, 470}, far{-500, -900};

    get<Dimmer>("Dimmer")->cutCircle(center, 200);
    const Bitmap circle = captureScreen();
    EXPECT_EQ(redAt(circle, nearEdge), 10);
    EXPECT_EQ(redAt(circle, nearCorner), 0);
    EXPECT_EQ(redAt(circle, far), 0);

    get<Dimmer>("Dimmer")->cutRectangle(center, {400, 400});
    const Bitmap rectangle = captureScreen();
    EXPECT_EQ(redAt(rectangle, nearCorner), 10);
    EXPECT_EQ(redAt(rectangle, {430, 300}), 0);
}

// Its camera sees no layer that other renderers are on, so only the canvas is asked; and it is still found after the
// stage has closed up the places of many that left before it.
TEST_F(UiPainting, ACanvasPaintsWhereItsCameraSeesNothingElseAfterTheRenderersBeforeItHaveGone) {
    std::vector<Handle<GameObject>> before;
    for (int i = 0; i < 20; ++i) before.push_back(GameObject::create("Before"));
    for (const auto& object : before) object->add<SpriteRenderer>();
    build(R"(<object anchor="fill"><Image/></object>)");
    for (const auto& object : before) object->destroyNow();
    for (int i = 0; i < 25; ++i) GameObject::create("After")->add<SpriteRenderer>();
    EXPECT_EQ(redAt(captureScreen(), {0, 0}), 10);
}

}  // namespace
}  // namespace engine
