/*
 * Checks how enemies and projectiles move, by letting game time pass and comparing where they are
 * with written-out trails. Objects come from the asset manager's pool and get their movers as XML
 * components, so a case is one line of a table. Since pooled objects are used again, several tests
 * give the same object a second life and expect nothing left over from the first. Objects altered
 * for one case are destroyed and not freed, which keeps their components out of the next.
 */
#include "skills/motion/enemy_movers.h"
#include "skills/motion/fire_out_paths.h"
#include "skills/skills_test.h"

namespace game {
namespace {

class MotionTest : public SkillsTest {
protected:
    // The components go on before startEnemy(), so the enemy starts its life with its mover and
    // trait in place.
    static Handle<Enemy> enemyWith(std::initializer_list<std::string_view> components, Vec2 at = {}) {
        const Handle<GameObject> object = take("enemy");
        for (const std::string_view xml : components) attach(*object, xml);
        return startEnemy(*object, at);
    }

    static Handle<GameObject> shotWith(std::string_view xml) {
        const Handle<GameObject> shot = take("shot");
        attach(*shot, xml);
        return shot;
    }

    // Where it is after each of so many seconds. The game pauses for a while before each.
    std::string trail(const GameObject& object, int seconds) {
        std::string places;
        for (int i = 0; i < seconds; ++i) {
            // Half a second passes in the pause before each second that counts. A mover that
            // ignored the pause would get half as far again: 0 -1.5 instead of 0 -1 at a speed of
            // one.
            setPaused(true);
            pass(0.5f);
            setPaused(false);
            pass(1);
            // An inactive object counts as freed, whatever position it still holds.
            places += (i > 0 ? ", " : "") + (object.activeSelf() ? placeOf(object) : "freed");
        }
        return places;
    }
};

TEST_F(MotionTest, EnemiesWalkByTheirMoversAndTraits) {
    // The plain mover goes down one unit a second. Diagonally towards 4 -3, a distance of 5, makes
    // 0.8 -0.6 a second; the first second ends past the bound of 0.7, so x turns back, to 0 and
    // then -0.8. A speed-up with rate 0.5 halves the steps after the first second, and the one
    // that waits for half health doesn't act on an unhurt enemy.
    const struct {
        const char* mover;
        const char* trait;
        const char* trail;
    } cases[] = {
        {"<EnemyAutoMove/>", "<EnemySummon summonId='7'/>", "0 -1, 0 -2, 0 -3, 0 -4"},
        {"<EnemyMoveCurved _delay='2'/>", "<EnemySplit/>", "0 0, 0 -0.25, 0 -1.25, 0 -2.25"},
        {"<EnemyAutoMove _endless='false'/>", "<EnemyBlink hpRatio='99' distance='1'/>", "0 -1, 0 -1, 0 -1, 0 -1"},
        {"<EnemyAutoMove _endless='false' _loop='true' _loopCD='2'/>", "<EnemySplit/>", "0 -1, 0 -1, 0 -1.25, 0 -2.25"},
        {"<EnemyMoveDiagonally _targetPosition='4 -3' _xBound='-9 0.7'/>", "<EnemySplit/>",
         "0.8 -0.6, 0 -1.2, -0.8 -1.8, -1.6 -2.4"},
        {"<EnemyMoveSideWay/>", "<EnemyBlink hpRatio='100' distance='1'/>", "0 -2, 0 -3, 0 -4, 0 -5"},
        {"<EnemyAutoMove/>", "<EnemySpeedUp speedRate='0.5' distance='4.7'/>", "0 -1, 0 -1.5, 0 -2, 0 -2.5"},
        {"<EnemyAutoMove/>", "<EnemySpeedUp speedRate='2' hpRatio='50'/>", "0 -1, 0 -2, 0 -3, 0 -4"},
        {"<EnemyAutoMove/>", "<EnemySuicideOnTime _delayTime='2'/>", "0 -1, 0 -2, freed, freed"},
    };
    for (const auto& c : cases) {
        const Handle<Enemy> enemy = enemyWith({c.mover, c.trait});
        EXPECT_EQ(trail(enemy->gameObject(), 4), c.trail) << c.mover << c.trait;
        // Death returns the enemy to the pool, and the next take("enemy") hands it out again with
        // its components still attached. The same trail must come out, so timers, turns and speeds
        // have to start over with each life.
        enemy->Die(false, nullptr);
        EXPECT_EQ(trail(startEnemy(*take("enemy"), {})->gameObject(), 4), c.trail)
            << "second life: " << c.mover << c.trait;
        // Destroyed for good, so that the next case doesn't get an enemy that already carries this
        // mover and trait.
        enemy->gameObject().destroyNow();
    }
}

TEST_F(MotionTest, PathsAndSidewaysWalks) {
    const Handle<Enemy> onPath = enemyWith({"<EnemyMoveSurround/>"});
    // The points have to be added in the order of the walk. Having reached the last one, the enemy
    // is at the second point a second later, not at the first.
    for (const Vec2& point : {Vec2(0, 0), Vec2(0.75f, 0), Vec2(0.75f, 1)})
        onPath->gameObject().get<EnemyMovePath>()->AddWayPoint(point);
    EXPECT_EQ(trail(onPath->gameObject(), 3), "0.75 0, 0.75 1, 0.75 0");

    layBoard();
    // Equal bounds fix the speed at 5, which leaves the side it starts towards as the one thing up
    // to chance. Both trails are therefore accepted.
    const Handle<Enemy> pacer = enemyWith({"<EnemyMoveLeftRight speedMin='5' speedMax='5'/>"});
    EXPECT_THAT(trail(pacer->gameObject(), 3), testing::AnyOf("5 0, 0 0, -5 0", "-5 0, 0 0, 5 0"));
}

TEST_F(MotionTest, TheMainMoverPlacesTheEnemy) {
    layBoard();
    // With no mover there is nothing to place the enemy, and InitMove says so.
    EXPECT_FALSE(enemyWith({})->InitMove({}, 0, 0));
    const Handle<Enemy> enemy =
        enemyWith({"<EnemyMoveCurved/>", "<EnemyAutoMove _mainInitiator='true' _startYOffset='6'/>"});
    EXPECT_TRUE(enemy->InitMove({}, 1.9f, 0));
    EXPECT_EQ(placeOf(enemy->gameObject()), "-2 6");
}

TEST_F(MotionTest, EachPushIsWeakerThanTheLastWithinOneLife) {
    // The second round takes a walker again after the first has died, and must see the full first
    // rise once more: the weakening belongs to a life, not to the object.
    for (int life = 0; life < 2; ++life) {
        const Handle<Enemy> enemy = startEnemy(*take("walker"), {});
        // Without a walk of its own, the enemy moves by the push alone.
        enemy->SetInitialSpeed(0);
        for (const float rise : {0.125f, 0.01875f, 0.0f}) {
            // Back to the start before each push, so that the height measures this push and not
            // the sum. The same force of 0.2 lifts it by 0.125, then 0.01875, then not at all.
            enemy->gameObject().setPosition(Vec2(0));
            enemy->gameObject().get<EnemyAutoMove>()->AddForce(0.2f);
            pass(2);
            EXPECT_FLOAT_EQ(enemy->gameObject().position().y, rise);
        }
        enemy->Die(true, nullptr);
    }
}

TEST_F(MotionTest, ProjectilesFlyTheirWayAndAreFreed) {
    // The ping-pong shot would be at 8 after two seconds but is held at its turning point of 6,
    // and then comes back to 2. The first circle counts its angle clockwise from the top: 90
    // starts at 3 0, and a quarter turn a second leads to 1 -2, -1 0 and 1 2. Where the radius
    // varies, it grows by about one a second up to Radius and then shrinks again.
    const std::pair<const char*, const char*> cases[] = {
        {"<FireOutAutoMove _velocity='0 4'/>", "0 4, 0 8, freed, freed"},
        {"<FireOutPingPongMove _velocity='4 0' _backDistance='6'/>", "4 0, 6 0, 2 0, freed"},
        {"<FireOutCircleMove RadiusVarietySpeed='0' Radius='2' StartAngle='90' AngularSpeed='90' Duration='3' "
         "Center='1 0'/>",
         "1 -2, -1 0, 1 2, freed"},
        {"<FireOutCircleMove RadiusVarietySpeed='1' Radius='2' Duration='2'/>", "0 1.01, 0 2, 0 1, freed"},
        {"<FireOutCircleMove RadiusVarietySpeed='1' Radius='9' Duration='1'/>", "0 1.01, freed, freed, freed"},
        // It eases out: 7/16, 12/16 and 15/16 of the way.
        {"<FireOutBezierPingPongMove _velocity='0 9' _backDistance='8' _moveTime='4'/>", "0 7, 0 4, 0 1, freed"},
        {"<FireOutAutoRecycle _delayRecycle='2.5'/>", "0 0, 0 0, freed, freed"},
    };
    for (const auto& [mover, expected] : cases) {
        const Handle<GameObject> shot = shotWith(mover);
        // The circle mover is the one that has to be set up by hand after its values are in; the
        // others start by themselves.
        if (const auto circle = shot->get<FireOutCircleMove>()) circle->Setup();
        EXPECT_EQ(trail(*shot, 4), expected) << mover;
        shot->destroyNow();
    }
}

TEST_F(MotionTest, ALobArcsLandsAndStays) {
    const Handle<GameObject> shot = shotWith("<FireOutProjecticalMove MoveSpeed='2.5' width='0.5' height='1'/>");
    attach(*shot, "<SyncRotation/>");
    const auto lob = shot->get<FireOutProjecticalMove>();
    // From the origin to 4 3 is a distance of 5, which takes two seconds at 2.5. The checks at 1.5
    // seconds therefore see it still in the air, higher than its target.
    lob->TargetPosition = {4, 3};
    lob->DoStart();
    pass(1.5f);
    EXPECT_GT(shot->position().y, 3);
    EXPECT_LT(shot->rotation(), 0) << "it heads to the right";
    EXPECT_FALSE(lob->End());
    // Landing doesn't free the shot, unlike the flights in the test above: it stays active at its
    // target.
    EXPECT_EQ(trail(*shot, 2), "4 3, 4 3");
    EXPECT_TRUE(lob->End());

    // Just 0.05 away from where it lies. It must land at once, on the exact spot, instead of
    // dividing up a path of almost no length.
    lob->TargetPosition = {4.05f, 3};
    lob->DoStart();
    EXPECT_TRUE(lob->End()) << "too short for a path";
    EXPECT_EQ(placeOf(*shot), "4.05 3");
}

TEST_F(MotionTest, AFlightThatIsFreedEarlyLeavesTheNextOneAlone) {
    for (const char* mover : {"<FireOutBezierPingPongMove _velocity='0 1' _backDistance='8' _moveTime='2'/>",
                              "<FireOutAutoRecycle _delayRecycle='2'/>"}) {
        const Handle<GameObject> shot = shotWith(mover);
        // Each flight lasts two seconds, and the shot is freed after one. Another 1.5 seconds go
        // past the end of the first flight but not of the second, so a timer left over from the
        // first would free the shot too early.
        pass(1);
        AssetManager::Instance().FreeGameObject(shot);
        // The rest means something only if the pool hands out the very same object.
        ASSERT_EQ(take("shot"), shot);
        pass(1.5f);
        EXPECT_TRUE(shot->activeSelf()) << mover;
        shot->destroyNow();
    }
}

}  // namespace
}  // namespace game
