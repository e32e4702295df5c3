/*
 * Checks the helpers for angles, curves, rectangles, object trees, cameras, touches and contacts,
 * and the loading of a picture over HTTP. The tests build small scenes, partly with the fixture's
 * boxes and cameras, and compare points by their x and y. Some effects, such as destroying objects
 * or showing a download, arrive later, so those tests advance the engine with frames() before they
 * look at the result.
 */
#include <glm/gtc/quaternion.hpp>

#include "core/static_data.h"
#include "engine/physics/collider.h"
#include "engine/platform/http.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "util/bezier_utils.h"
#include "util/contact_tools.h"
#include "util/engine_extend.h"
#include "util/tools.h"

namespace game {
namespace {

using namespace EngineExtend;
using testing::ElementsAre;

// Takes any type with x and y. A wrong z goes unnoticed, so check it separately where it matters.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1e-3f && std::abs(arg.y - y) < 1e-3f;
}

class SpaceTest : public EngineTest {
protected:
    static Handle<GameObject> box(Vec2 position, Vec2 size, Handle<GameObject> parent = nullptr) {
        const auto object = GameObject::create("Box", parent);
        // The RectTransform has to come first, as the size and the anchored position belong to it.
        object->add<RectTransform>()->setSizeDelta(size);
        SetAnchorPos(object, position);
        return object;
    }
    // It shows 100 pixels to a world unit, around the origin.
    static Handle<Camera> camera(const char* tag) {
        const auto object = GameObject::create("Camera");
        object->setTag(tag);
        object->setPosition(Vec3(0, 0, -10));
        const auto camera = object->add<Camera>();
        // This is half the height of the view: 19.2 units cover 1920 pixels.
        camera->orthographicSize = 9.6f;
        return camera;
    }
};

TEST_F(SpaceTest, AnglesHaveTheirSigns) {
    // A clockwise turn is positive here, while VectorAngleZ below gives -90 for a counterclockwise
    // one.
    EXPECT_FLOAT_EQ(Tools::GetAngle({1, 0, 0}, {0, -1, 0}), 90);
    EXPECT_EQ(Tools::GetAngle({0, 0, 0}, {0, 1, 0}), 0);
    EXPECT_NEAR(Tools::getLookAngle({0, 1, 5}, {0, 0, 0}, -90), 0, 1e-4);
    EXPECT_FLOAT_EQ(Tools::VectorAngleZ({1, 0}, {0, 1}), -90);
    EXPECT_FLOAT_EQ(Tools::VectorAngleY({1, 0, 0}, {0, 0, 1}), -90);
    EXPECT_THAT(Tools::getCircle({1, 1, 0}, 2, 90), IsNear(1, 3));
    EXPECT_THAT(Tools::quat({0, 0}, {0, 2}) * Vec3(1, 0, 0), IsNear(0, 1));
    EXPECT_NEAR(Tools::getXuanZhuanAngle(Tools::quat({0, 0}, {0, 2}), Tools::quatUp({0, 0}, {0, 2})), 90, 1e-3);
    // The radii add up to the distance of 3, and circles that just touch don't count as meeting.
    EXPECT_FALSE(Tools::Circle({0, 0, 0}, 1, {3, 0, 0}, 2));

    const auto centre = GameObject::create("Centre");
    const std::pair<Vec2, float> around[] = {
        {{0, -1}, 0}, {{1, 0}, 90}, {{0, 1}, 180}, {{-1, 0}, 270}, {{-1, -1}, 315}};
    // Zero points down and the angle grows counterclockwise up to 360, so down and left is 315 and
    // not -45.
    for (const auto& [point, angle] : around) EXPECT_NEAR(ToAngle(centre, point), angle, 1e-3);
}

TEST_F(SpaceTest, BezierSamplesEndWithALongStep) {
    using namespace BezierUtils;
    // The first four samples are a fifth of the curve apart, at 0, 0.2, 0.4 and 0.6, and the last
    // is set on the end point. That leaves a step of 4 after steps of 2.
    EXPECT_THAT(GetBezierPointList(5, {{0, 0, 0}, {10, 0, 0}}),
                ElementsAre(IsNear(0, 0), IsNear(2, 0), IsNear(4, 0), IsNear(6, 0), IsNear(10, 0)));
    const Vec3 a(0, 0, 0), b(0, 8, 0), c(8, 8, 0), d(8, 0, 0);
    // At 0.25 the four points weigh 27, 27, 9 and 1 sixty-fourths, so x is 8 * 10 / 64 = 1.25 and
    // y is 8 * 36 / 64 = 4.5.
    EXPECT_THAT(BezierPoint(a, b, c, d, 0.25f), IsNear(1.25f, 4.5f));
    EXPECT_THAT(BezierPoint(0.25f, {a, b, c, d}), IsNear(1.25f, 4.5f));
    EXPECT_TRUE(GetBezierPointList(1, {a}).empty());
    EXPECT_THROW(BezierPoint(0, {}), Error);
}

TEST_F(SpaceTest, RectanglesOverlapContainAndStickOut) {
    const auto frame = box({0, 0}, {200, 200});
    // The result tells how far the box sticks out sideways, with a sign for the side. The frame
    // runs from -100 to 100: a box from 30 to 130 gives 30, one from -120 to -20 gives -20. Height
    // plays no part, so the box far above gives zero.
    EXPECT_EQ(Tools::ContainsX(frame, box({0, 500}, {100, 100})), Vec3(0));
    EXPECT_EQ(Tools::ContainsX(frame, box({80, 0}, {100, 100})).x, 30);
    EXPECT_EQ(Tools::ContainsX(frame, box({-70, 0}, {100, 100})).x, -20);
    // Both boxes touch the frame's edges from inside. The lower and left edges belong to the
    // frame, the upper and right ones don't.
    EXPECT_TRUE(Tools::Contains(frame, box({-50, -50}, {100, 100})));
    EXPECT_FALSE(Tools::Contains(frame, box({50, 50}, {100, 100})));

    EXPECT_FALSE(Tools::Overlaps(frame, box({150, 0}, {100, 100})));
    const auto mirrored = box({140, 0}, {100, 100});
    EXPECT_TRUE(Tools::Overlaps(frame, mirrored));
    // The boxes share 10 units, but a negative scale turns the width negative, and such a
    // rectangle overlaps nothing unless the last argument allows it.
    SetScaleX(mirrored, -1);
    EXPECT_FALSE(Tools::Overlaps(frame, mirrored));
    EXPECT_TRUE(Tools::Overlaps(frame, mirrored, true));
}

TEST_F(SpaceTest, PresetsSetAnchorsAndPivots) {
    const auto object = box({0, 0}, {10, 10}, box({0, 0}, {200, 100}));
    const auto rect = AsRT(object);
    SetAnchor(object, AnchorPresets::TopRight, 10, 20);
    // The parent's top right corner lies at (100, 50) from its centre, and the offset of (10, 20)
    // is added to that.
    EXPECT_THAT(object->localPosition(), IsNear(110, 70));
    SetAnchor(object, AnchorPresets::HorStretchBottom);
    SetAnchor(object, AnchorPresets::BottomStretch, 1, 2);
    EXPECT_THAT(rect->anchorMax(), IsNear(1, 0));
    EXPECT_THAT(rect->anchoredPosition(), IsNear(1, 2));
    SetPivot(rect, PivotPresets::MiddleLeft);
    EXPECT_THAT(rect->pivot(), IsNear(0, 0.5f));
    EXPECT_THROW(SetWidth(GameObject::create("Plain"), 5), Error);
}

TEST_F(SpaceTest, TreesAreWalkedChildrenFirstAndTintedWhereActive) {
    const auto root = GameObject::create("Root");
    const auto leaf = GameObject::create("A1", GameObject::create("A", root));
    const auto hidden = GameObject::create("B", root);
    std::vector<std::string> order;
    Tools::allChildDoAct(root, [&](GameObject& object) { order.push_back(object.name()); });
    EXPECT_THAT(order, ElementsAre("A1", "A", "B", "Root"));
    EXPECT_EQ(GetFullName(leaf), "Root.A.A1");

    const auto shown = leaf->add<Image>(), unseen = hidden->add<Image>();
    // Hiding comes before tinting because inactive objects are skipped, for colours and layers
    // alike.
    HideSelf(hidden);
    SetColors(root, kRed);
    SetLayers(root, "UI");
    EXPECT_EQ(shown->color, kRed);
    EXPECT_EQ(unseen->color, kWhite);
    EXPECT_EQ(leaf->layer(), layerOf("UI"));
    EXPECT_EQ(hidden->layer(), 0);

    DestroysInChildren(root);
    // Destroyed objects leave the tree when the frame has run, and the root itself stays.
    frames();
    EXPECT_EQ(root->childCount(), 0);
}

TEST_F(SpaceTest, PointsTravelBetweenWorldScreenAndCanvas) {
    const auto view = camera("3DCamera");
    camera("UICamera");
    // The canvas is half the screen's size, so a world unit is 50 canvas units, counted from the
    // centre.
    EXPECT_THAT(Tools::WorldToUgui({1, -2, 0}, *view, {540, 960}), IsNear(50, -100));
    screen().setSafeInsets(80, 20);
    StaticData::Instance().ResolutionScale = 0.25f;
    EXPECT_EQ(Tools::topOff(), 75);

    const auto disc = [](Vec2 position) {
        const auto object = GameObject::create("Disc");
        object->setPosition(position);
        object->add<CircleCollider2D>();
        return object;
    };
    const auto near = disc({1, 0}), far = disc({2.5f, 0});
    // This is (1.4, 0) in the world, 0.4 from the near disc's centre and 1.1 from the far one's.
    // The point itself hits the near disc, and a circle of radius 1 reaches both.
    const Vec2 touch(540 + 140, 960);
    EXPECT_EQ(Tools::DontTransTouchChecker(touch), near);
    EXPECT_FALSE(Tools::DontTransTouchChecker({0, 0}));
    EXPECT_THAT(Tools::TouchCircleCheckers(touch, 1), ElementsAre(near, far));
    EXPECT_EQ(Tools::TouchCircleChecker(touch, 1), near);

    view->gameObject().setPosition(Vec3(0, 10, -10));
    view->gameObject().setEulerAngles({45, 0, 0});
    // From 10 up and 10 back, a camera tilted by 45 degrees looks at the origin. The offset of 40
    // brings the touch to the middle of the screen, so the ray meets the ground there.
    EXPECT_NEAR(glm::length(Tools::GetPlaneInteractivePoint(*view, {500, 960}, {40, 0}, 0)), 0, 1e-3);
}

TEST_F(SpaceTest, ContactsNameTheirSide) {
    const auto self = GameObject::create("Self");
    const Bounds below{{0, -2, 0}, Vec3(2)};
    EXPECT_EQ(Tools::JudgeColliderDir(self, below), DirEnum::Bottom);
    EXPECT_EQ(Tools::JudgeColliderDir(self, {{2, 2, 0}, Vec3(2)}), DirEnum::None);
    // A normal that points down belongs to a surface above.
    EXPECT_EQ(Tools::JudgeCollisionDir({0, -1, 0}), DirEnum::Top);

    DirEnum second{};
    EXPECT_EQ(Tools::SelfPos(self, {{5, 0, -1}}, "Wall", second), DirEnum::Right);
    EXPECT_EQ(second, DirEnum::Back);
    // The tag takes part in the choice: the same contact gave Right for a wall, with Back as its
    // second side.
    EXPECT_EQ(Tools::SelfPos(self, {{5, 0, -1}}, "Untagged", second), DirEnum::Back);
    self->setRotation(90);
    // Sides are counted in the object's own frame. After a quarter turn counterclockwise, what
    // lies below in the world is on its left.
    EXPECT_EQ(Tools::SelfPos(self, below), DirEnum::Left);
}

TEST_F(SpaceTest, ADebugRectangleLastsOneFrame) {
    Tools::DebugDrawRect({0, 0, 0}, {0, 0, 1, 1}, kRed);
    EXPECT_EQ(debugLineCount(), 4);
    frames();
    EXPECT_EQ(debugLineCount(), 0);
}

TEST_F(SpaceTest, ADownloadedPictureIsShown) {
    struct OneFile : HttpBackend {
        void start(const std::shared_ptr<HttpTransfer>& transfer) override { waiting = transfer; }
        void poll() override {
            // The member is emptied before the answer, so a transfer is answered once, and one
            // started during the answer is kept for the next poll.
            if (waiting) std::exchange(waiting, nullptr)->answer(200, bytes);
        }
        std::string bytes;
        std::shared_ptr<HttpTransfer> waiting;
    };
    const TempFolder folder;
    savePng(Bitmap(3, 2), folder.path() / "face.png");
    auto server = std::make_unique<OneFile>();
    server->bytes = folder.read("face.png");
    // The bytes must be filled in before this, as the move leaves the pointer empty.
    http().setBackend(std::move(server));

    const auto image = GameObject::create("Face")->add<Image>();
    spawn(Tools::LoadImage("http://host/face.png", image));
    frames(2);
    // Stops the test here if no sprite arrived, since the next line reads through it.
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->size(), Vec2(3, 2));
}

}  // namespace
}  // namespace game
