/*
 * Checks the points that a curve lays between two objects: a helper builds the curve and its ends,
 * has it fill its point list and returns a copy for the tests to compare.
 */
#include "ui/widgets/move_bezier.h"
#include "support/engine_test.h"

namespace game {
namespace {

class MoveBezierTest : public EngineTest {
protected:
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
    // With hight at 0.25, a run of 4 to the side lifts its middle point by 0.5, while a run
    // straight up keeps its middle on the line, at (0, 2, 0).
    for (const Case& way : {Case{Vec3(4, 0, 0), {Vec3(0), Vec3(2, 0.5f, 0), Vec3(4, 0, 0)}},
                            {Vec3(0, 4, 0), {Vec3(0), Vec3(0, 2, 0), Vec3(0, 4, 0)}}}) {
        const std::vector<Vec3> path = pathTo(way.end, 2);
        ASSERT_EQ(path.size(), way.path.size());
        for (std::size_t i = 0; i < path.size(); ++i) EXPECT_LT(glm::distance(path[i], way.path[i]), 1e-5f) << i;
    }
}

TEST_F(MoveBezierTest, APathHasAPointMoreThanItsSegmentsEndsExactlyOnItsEndAndNeedsBothEnds) {
    const Vec3 end(1.3f, 0.7f, -2.9f);
    const std::vector<Vec3> path = pathTo(end, 3);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path.front(), Vec3(0));
    EXPECT_EQ(path.back(), end);

    const Handle<MoveBezier> curve = GameObject::create("Curve")->add<MoveBezier>();
    curve->startTrans = GameObject::create("Start");
    // These four points must still be there after a call without endTrans, which shows that such a
    // call leaves the old path alone.
    curve->_path = path;
    curve->GetBeizerList();
    EXPECT_EQ(curve->_path, path);
}

}  // namespace
}  // namespace game
