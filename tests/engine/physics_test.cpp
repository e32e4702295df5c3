#include "engine/physics/physics.h"

#include "engine/probe.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsTest = EngineTest;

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
    EXPECT_THAT(names(overlapBox({0, 0}, {10, 1}, 45)), ElementsAre("a"));
    EXPECT_THAT(names(overlapCircle({3, 0}, 2.4f)), IsEmpty());
    EXPECT_THAT(names(overlapCircle({3, 0}, 2.6f)), ElementsAre("a", "b"));
    EXPECT_THAT(names(overlapCircle({3, 0}, 2.6f, layerMask("Default"))), IsEmpty());
    EXPECT_THAT(names(overlapCircle({3, 3}, 0)), IsEmpty());

    const auto carrier = GameObject::create("carrier");
    b->setParent(carrier);
    EXPECT_THAT(names(overlapPoint({3, -3})), ElementsAre("b"));
    carrier->setPosition(Vec3(0, 6, -1));
    EXPECT_THAT(names(overlapPoint({3, 3})), ElementsAre("b", "a"));
    a->setLocalScale(4);
    EXPECT_THAT(names(overlapPoint({4.9f, 3})), ElementsAre("a"));
}

TEST_F(PhysicsTest, AContactIsToldOnceWhenItBeginsAndOnceWhenItEnds) {
    const auto flame = GameObject::create("flame");
    flame->add<Probe>();
    const auto area = flame->add<BoxCollider2D>();
    area->isTrigger = true;
    area->contactMask = layerMask("Balls");
    const auto target = ball("ball", {0, 3});
    frames();
    Probe::takeJournal();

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
    bullet->add<Probe>()->inside["meets near"] = [&] { bullet->setActive(false); };
    Probe::takeJournal();
    frames(2);
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("bullet meets near", "bullet disable"));
}

}  // namespace
}  // namespace engine
