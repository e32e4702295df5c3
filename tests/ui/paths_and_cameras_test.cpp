// The curved paths of flying icons, and the battle camera's fit to the screen.
#include "core/static_data.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/scene_test.h"
#include "ui/widgets/move_bezier.h"

namespace game {
namespace {

class MoveBezierTest : public EngineTest {
protected:
    // Start is not moved from the origin, so paths begin at Vec3(0), and the copy returned has one
    // point more than `segments`.
    std::vector<Vec3> pathTo(Vec3 end, int segments) {
        const Handle<MoveBezier> curve = GameObject::create("Curve")->add<MoveBezier>();
        curve->startTrans = GameObject::create("Start");
        curve->endTrans = GameObject::create("End");
        curve->endTrans->setPosition(end);
        curve->segmentNum = segments;
        curve->hight = 0.25f;
        curve->GetBeizerList();
        return curve->_path;
    }
};

TEST_F(MoveBezierTest, APathBendsUpAwayFromItsLineUnlessItRunsUpright) {
    struct Case {
        Vec3 end;
        std::vector<Vec3> path;
    };
    for (const Case& way : {Case{Vec3(4, 0, 0), {Vec3(0), Vec3(2, 0.5f, 0), Vec3(4, 0, 0)}},
                            {Vec3(0, 4, 0), {Vec3(0), Vec3(0, 2, 0), Vec3(0, 4, 0)}}}) {
        const std::vector<Vec3> path = pathTo(way.end, 2);
        ASSERT_EQ(path.size(), way.path.size());
        // The inner points come from rounded arithmetic, hence the tolerance; the index in the
        // message tells which point is off.
        for (std::size_t i = 0; i < path.size(); ++i) EXPECT_LT(glm::distance(path[i], way.path[i]), 1e-5f) << i;
    }
}

TEST_F(MoveBezierTest, APathHasAPointMoreThanItsSegmentsEndsExactlyOnItsEndAndNeedsBothEnds) {
    // Thirds of these fractions have no exact float, so an end reached by adding up steps could
    // miss by a rounding error. The comparison with `end` below allows none.
    const Vec3 end(1.3f, 0.7f, -2.9f);
    const std::vector<Vec3> path = pathTo(end, 3);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path.front(), Vec3(0));
    EXPECT_EQ(path.back(), end);

    const Handle<MoveBezier> curve = GameObject::create("Curve")->add<MoveBezier>();
    curve->startTrans = GameObject::create("Start");
    curve->_path = path;
    curve->GetBeizerList();
    EXPECT_EQ(curve->_path, path);
}

class CameraFitTest : public SceneTest {};

TEST_F(CameraFitTest, TheBattleCameraWidensOnlyForScreensTallerThanTheDesign) {
    // The reference goes on reading the live camera, while the two floats keep its values from
    // before the first change of screen, as the base for what is expected.
    const Camera& camera = *StaticData::Instance().Camera3D;
    const float fieldOfView = camera.fieldOfView;
    const float size = camera.orthographicSize;
    struct Case {
        int width, height;
        float scale;
    };
    // At a height of 1920 the scale is 1080 / width, but at least 1: a width of 1440 stays at 1,
    // and 540 gives 2. The last case returns to the design's shape, so a scale multiplied onto the
    // one before would show up as 2.
    for (const Case& shape : {Case{1080, 1920, 1}, {1440, 1920, 1}, {540, 1920, 2}, {1080, 1920, 1}}) {
        screen().setResolution(shape.width, shape.height);
        frames();
        EXPECT_EQ(StaticData::Instance().Camera3DScale, shape.scale) << shape.width;
        EXPECT_EQ(camera.fieldOfView, shape.scale * fieldOfView) << shape.width;
        EXPECT_EQ(camera.orthographicSize, shape.scale * size) << shape.width;
    }
}

}  // namespace
}  // namespace game
