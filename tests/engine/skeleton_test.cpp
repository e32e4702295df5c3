/*
 * Checks skeletal animation against a small rig held in a string, then checks the game's own rigs
 * and attack clip. The fixture parses the rig, gives it to one skeleton and gathers event and
 * completion names in a shared list, so tests can compare both the pose and the order of
 * callbacks. Time moves either through engine frames or by calling advance() directly.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/assets/template.h"
#include "engine/assets/xml.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// With 50 pixels per unit and the origin at (0, 50), the arm at pixel (0, 100) stands at (0, 1)
// and the hand at (100, 100) stands at (2, 1). "raise" states no length and ends with its last key
// at 0.5. Its "tail" track names no bone of this rig, and playing it must still work.
constexpr std::string_view kRig = R"(<rig pixelsPerUnit="50" origin="0 50" skin="plain">
    <bone name="arm" at="0 100"> <bone name="hand" at="100 100"/> </bone>
    <part bone="arm" sprite="Art/Enemies/shadow" at="50 100"/>
    <part bone="hand" sprite="Art/Enemies/shadow" at="100 100" skins="armed"/>
    <animation name="idle" length="0.25"> <event time="0.125" name="breath"/> </animation>
    <animation name="raise"> <track path="arm" rotation="0:0 0.5:90"/> <track path="tail" x="1"/> </animation>
    <animation name="vanish" length="1"> <track path="arm" alpha="0"/> </animation>
</rig>)";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        auto rig = std::make_shared<Rig>();
        readFields(parseXml(kRig, "test.rig"), *rig);
        skeleton->setRig(rig);
        skeleton->onEvent.add([this](const std::string& name) { heard.push_back(name); });
        skeleton->onComplete.add([this](const std::string& name) { heard.push_back(name + " ended"); });
        GameObject::create("Camera")->add<Camera>()->gameObject().setLocalPosition(Vec3(0, 0, -10));
    }

    // A quad takes six indices, two triangles. The whole stage is counted, so other sprites in a
    // test would change the result.
    static std::size_t quadsDrawn() { return stage().drawScreen().indices().size() / 6; }

    void expectHandAt(Vec2 position) {
        const auto hand = skeleton->findBone("hand");
        ASSERT_TRUE(hand);
        EXPECT_NEAR(glm::distance(hand->position, position), 0, 1e-4);
        // Turning the arm moves the hand in the world but must leave its offset from the arm
        // untouched.
        EXPECT_EQ(hand->localPosition, Vec2(2, 0));
    }

    Handle<SkeletonAnimation> skeleton = GameObject::create("Figure")->add<SkeletonAnimation>();
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, ChildBonesFollowAndAnEndedAnimationHoldsUntilCleared) {
    expectHandAt({2, 1});
    skeleton->play("raise", false);
    seconds(2);
    // A quarter turn about (0, 1) swings the hand from (2, 1) to (0, 3); two seconds is well past
    // the end, so this is the held pose.
    expectHandAt({0, 3});
    EXPECT_EQ(skeleton->animationName(), "raise");
    EXPECT_THAT(heard, ElementsAre("raise ended"));

    skeleton->clear();
    expectHandAt({2, 1});
    EXPECT_EQ(skeleton->animationName(), "");
    EXPECT_FALSE(skeleton->findBone("tail"));
}

TEST_F(SkeletonTest, ALoopReportsEveryRunAtItsOwnTimeScale) {
    skeleton->play("idle", true);
    skeleton->timeScale = 0;
    seconds(1);
    skeleton->timeScale = 2;
    // The time scale is already 2 here, so inactivity alone must keep the second silent.
    skeleton->gameObject().setActive(false);
    seconds(1);
    EXPECT_THAT(heard, ElementsAre());

    skeleton->gameObject().setActive(true);
    // One frame of 0.25 at time scale 2 covers 0.5, two whole runs of "idle", and both must report
    // although no frame fell between them.
    frames(1, 0.25);
    EXPECT_THAT(heard, ElementsAre("breath", "idle ended", "breath", "idle ended"));
}

TEST_F(SkeletonTest, ACompletionHandlerMayStartTheNextAnimation) {
    skeleton->play("idle", true);
    skeleton->onComplete.add([this](const std::string&) { skeleton->play("raise", false); });
    // The new animation must not consume the rest of the 10 seconds, or "raise ended" would be
    // heard and the hand would be at (0, 3).
    skeleton->advance(10);
    EXPECT_THAT(heard, ElementsAre("breath", "idle ended"));
    expectHandAt({2, 1});
}

TEST_F(SkeletonTest, PlayOnceReturnsToTheLoopAlsoWhenRepeatedHalfway) {
    skeleton->play("idle", true);
    skeleton->playOnce("raise");
    skeleton->advance(0.25f);
    // Repeating restarts "raise", so it needs its full 0.5 again. It must still return to "idle",
    // not to the interrupted "raise".
    skeleton->playOnce("raise");
    skeleton->advance(0.5f);
    EXPECT_EQ(skeleton->animationName(), "idle");
    EXPECT_TRUE(skeleton->loop());
}

TEST_F(SkeletonTest, DrawsTheVisiblePartsOfItsSkin) {
    EXPECT_EQ(quadsDrawn(), 1);
    skeleton->setSkin("armed");
    EXPECT_EQ(quadsDrawn(), 2);

    // Unknown names are logged and change nothing: the armed skin keeps its two quads.
    skeleton->setSkin("golden");
    skeleton->play("dance", true);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("golden"), HasSubstr("dance")));
    EXPECT_EQ(quadsDrawn(), 2);

    // The track fades the arm alone; the hand's part vanishes too because alpha passes down to
    // child bones.
    skeleton->play("vanish", true);
    EXPECT_EQ(quadsDrawn(), 0);
}

using CastTest = EngineTest;

TEST_F(CastTest, EveryRigHasTheAnimationsAndSkinsThatTheGameAsksFor) {
    struct Family {
        std::string folder;
        int count;
        std::vector<std::string> animations, skins;
    };
    const Family families[] = {{"Art/Heroes/", 9, {"idle", "attack"}, {"1", "2", "3", "4"}},
                               {"Art/Enemies/", 16, {"run", "hit"}, {}},
                               {"Art/Guide/finger/", 1, {"Click", "ClickHold"}, {}}};
    for (const Family& family : families) {
        int count = 0;
        for (const std::string& address : assets().list(family.folder)) {
            if (!address.ends_with(".rig")) continue;
            ++count;
            const RigPtr rig = assets().load<Rig>(address);
            for (const auto& name : family.animations) EXPECT_TRUE(rig->findMotion(name)) << address << " " << name;
            for (const auto& skin : family.skins) EXPECT_TRUE(rig->hasSkin(skin)) << address << " " << skin;
        }
        // The count is exact, so adding or removing a rig means updating the table above.
        EXPECT_EQ(count, family.count) << family.folder;
    }
}

TEST_F(CastTest, TheAttackClipMakesAHeroStrikeAndSettle) {
    const auto piece = Template::parse(R"(<object name="Piece">
        <Animation clips="Assets/GameObj/Animaton/heroAttack.anim" autoPlay="heroAttack"/>
        <object name="Body"><SkeletonAnimation rig="Art/Heroes/cat/cat.rig" animation="idle"/></object> </object>)")
                           ->instantiate();
    const auto body = piece->find<SkeletonAnimation>("Body");
    // The skeleton itself asks for "idle"; the clip on the parent switches it to "attack" within
    // the first frame.
    frames();
    EXPECT_EQ(body->animationName(), "attack");
    seconds(0.5);
    EXPECT_EQ(body->animationName(), "idle");
}

// A revive only resets tints and effects, so the clip has to put the wall back where it stood.
}  // namespace
}  // namespace engine
