/*
 * Checks the overlap queries and the trigger contacts of the physics. Queries answer straight from
 * the present state of the objects, so no frame has to run between a change and a question.
 * Contacts are found while frames run, and the tests read them from the journal that a probe
 * component writes.
 */
#include "engine/physics/physics.h"

#include "engine/probe.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsTest = EngineTest;

// The collider is added before the object is moved, so it also has to follow the later change of
// position.
Handle<GameObject> ball(std::string name, Vec2 at) {
    const auto object = GameObject::create(std::move(name));
    object->setLayer(layerOf("Balls"));
    object->add<CircleCollider2D>();
    object->setPosition(at);
    return object;
}

std::vector<std::string> names(const Colliders& colliders) {
    std::vector<std::string> found;
    for (const auto& collider : colliders) found.push_back(collider->gameObject().name());
    return found;
}

TEST_F(PhysicsTest, QueriesSeePresentPositionsShapesAndLayers) {
    const auto a = ball("a", {3, 3});
    const auto b = ball("b", {3, -3});
    // Turned by 45 degrees, the long box lies along the diagonal through (3, 3), about 4.2 from
    // its centre and within its half length of 5, and stays clear of (3, -3).
    EXPECT_THAT(names(overlapBox({0, 0}, {10, 1}, 45)), ElementsAre("a"));
    // Both balls are 3 away with a radius of 0.5, so a circle reaches them from 2.5 on.
    EXPECT_THAT(names(overlapCircle({3, 0}, 2.4f)), IsEmpty());
    EXPECT_THAT(names(overlapCircle({3, 0}, 2.6f)), ElementsAre("a", "b"));
    EXPECT_THAT(names(overlapCircle({3, 0}, 2.6f, layerMask("Default"))), IsEmpty());
    EXPECT_THAT(names(overlapCircle({3, 3}, 0)), IsEmpty());

    const auto carrier = GameObject::create("carrier");
    b->setParent(carrier);
    EXPECT_THAT(names(overlapPoint({3, -3})), ElementsAre("b"));
    // The parent's move carries b up to (3, 3) as well. With its z of -1 it is now listed before
    // a, which stands at 0.
    carrier->setPosition(Vec3(0, 6, -1));
    EXPECT_THAT(names(overlapPoint({3, 3})), ElementsAre("b", "a"));
    // Four times the size makes a's radius 2, so it reaches x = 5, while b still ends at 3.5.
    a->setLocalScale(4);
    EXPECT_THAT(names(overlapPoint({4.9f, 3})), ElementsAre("a"));
}

// Enough objects that the index's lookup grows several times and its removals shift neighbours, with some objects
// carrying two colliders of which one goes, and freed rooms taken again by newcomers.
TEST_F(PhysicsTest, ACrowdComingAndGoingIsFoundExactlyWhereItStands) {
    // Forty to a row and 3 apart, so a small circle around one spot can't touch a neighbour.
    const auto spot = [](int i) { return Vec2(static_cast<float>(i % 40) * 3, static_cast<float>(i / 40) * 3); };
    std::vector<Handle<GameObject>> crowd;
    for (int i = 0; i < 600; ++i) {
        crowd.push_back(ball(std::to_string(i), spot(i)));
        if (i % 3 == 0) crowd.back()->add<BoxCollider2D>()->setSize({0.5f, 0.5f});
    }
    // Even numbers lose something: multiples of four are destroyed, other multiples of three keep
    // only their box, and the rest are switched off whole.
    for (int i = 0; i < 600; i += 2) {
        if (i % 4 == 0) {
            crowd[i]->destroyNow();
        } else if (i % 3 == 0) {
            crowd[i]->get<CircleCollider2D>()->setEnabled(false);
        } else {
            crowd[i]->setActive(false);
        }
    }
    for (int i = 600; i < 700; ++i) crowd.push_back(ball(std::to_string(i), spot(i)));
    crowd[1]->setPosition(spot(699) + Vec2(0, 3));

    for (int i = 0; i < 700; ++i) {
        const bool gone = i < 600 && i % 2 == 0 && (i % 4 == 0 || i % 3 != 0);
        // Number 8 is gone and gives 0, number 6 has only its box and gives 1, number 9 has box
        // and circle and gives 2.
        const int colliders = gone ? 0 : (i < 600 && i % 3 == 0 ? 1 + (i % 2 == 1) : 1);
        const Vec2 at = i == 1 ? spot(699) + Vec2(0, 3) : spot(i);
        const Colliders found = overlapCircle(at, 0.1f);
        ASSERT_EQ(found.size(), static_cast<std::size_t>(colliders)) << "ball " << i;
        for (const auto& collider : found) EXPECT_EQ(collider->gameObject().name(), std::to_string(i));
    }
    EXPECT_THAT(names(overlapCircle(spot(1), 0.1f)), IsEmpty());
}

TEST_F(PhysicsTest, AContactIsToldOnceWhenItBeginsAndOnceWhenItEnds) {
    const auto flame = GameObject::create("flame");
    flame->add<Probe>();
    const auto area = flame->add<BoxCollider2D>();
    area->isTrigger = true;
    area->contactMask = layerMask("Balls");
    const auto target = ball("ball", {0, 3});
    frames();
    // Throws away the entries from setting up, so that each step sees only its own.
    Probe::takeJournal();

    // Each step starts from the state the last one left. At a height of 6 the box reaches y = 3
    // and the ball in it. Moving inside the area tells nothing, off and on again between two
    // frames counts as leaving and meeting, and a flame that is itself switched off hears of no
    // parting.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> steps{
        {[&] {
             area->setSize({1, 6});
         },
         {"flame meets ball"}},
        {[&] { target->setPosition(Vec2(0, 2)); }, {}},
        {[&] { target->setActive(false); }, {"flame leaves ball"}},
        {[&] { target->setActive(true); }, {"flame meets ball"}},
        {[&] { target->setActive(false), target->setActive(true); }, {"flame leaves ball", "flame meets ball"}},
        {[&] { target->setLayer(0); }, {"flame leaves ball"}},
        {[&] { target->setLayer(layerOf("Balls")); }, {"flame meets ball"}},
        {[&] { flame->setActive(false); }, {"flame disable"}},
    };
    for (const auto& [change, expected] : steps) {
        change();
        frames(2);
        EXPECT_EQ(Probe::takeJournal(), expected);
    }
}

TEST_F(PhysicsTest, ABulletSpentOnOneTargetMeetsNoOther) {
    ball("near", {0, 0});
    ball("also", {0, 0});
    const auto bullet = ball("bullet", {0, 0});
    bullet->get<Collider2D>()->isTrigger = true;
    // The bullet is switched off inside its first contact, while the second ball overlaps it just
    // as well. That contact must be dropped, and no parting may follow.
    bullet->add<Probe>()->inside["meets near"] = [&] { bullet->setActive(false); };
    Probe::takeJournal();
    frames(2);
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("bullet meets near", "bullet disable"));
}

}  // namespace
}  // namespace engine
