/*
 * Checks how shared instances are found, made and replaced, and tests two small collection helpers
 * as well. A Singleton is made on demand or searched for in the world, while a ComponentSingleton
 * keeps the first component it got. Small types that count or hold a value show which instance
 * answered.
 */
#include "core/singleton.h"

#include <thread>

#include "core/component_singleton.h"
#include "core/dictionary_extend.h"
#include "core/event_bus.h"
#include "core/records/json_value.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Mayor : Singleton<Mayor> {
    int term = 0;
};

// Doesn't record itself, so that it has to be searched for.
struct Hermit : Singleton<Hermit> {
    void awake() override {}
};

// The count of Init calls shows which of several instances was taken into use.
struct Clerk : ComponentSingleton<Clerk> {
    void Init() override { ++inits; }
    int inits = 0;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, OneMadeOnDemandOutlivesScenesButNotItsHolder) {
    const Handle<Scene> scene = world().addScene("town");
    // Asking this way does not make an instance.
    EXPECT_FALSE(Mayor::InstanceNotInit());
    Mayor::Instance().term = 2;
    world().removeScene(*scene);
    EXPECT_EQ(Mayor::Instance().term, 2);

    world().find("(singleton) Mayor")->destroyNow();
    // The holder is gone, so this call makes a new Mayor, whose term is back at 0.
    EXPECT_EQ(Mayor::Instance().term, 0);
}

TEST_F(SingletonTest, TwoInASceneAreReportedOnceAndTheFirstServes) {
    const Handle<Hermit> first = GameObject::create("first")->add<Hermit>();
    GameObject::create("second")->add<Hermit>();
    EXPECT_EQ(&Hermit::Instance(), first.get());
    // The second lookup must not report the duplicate again; one error is expected in all.
    EXPECT_EQ(&Hermit::Instance(), first.get());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("never be more than 1 singleton")));
}

TEST_F(SingletonTest, AComponentSingletonKeepsItsFirstInstance) {
    const Handle<Clerk> first = Clerk::instance();
    const Handle<Clerk> second = GameObject::create("second")->add<Clerk>();
    EXPECT_EQ(Clerk::instance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 0);
}

TEST_F(SingletonTest, RacingThreadsGetTheSameBus) {
    const void* other = nullptr;
    std::thread racer([&] { other = &GEM(); });
    const void* own = &GEM();
    // `other` may be read only after the join, since the thread writes it without a lock.
    racer.join();
    EXPECT_EQ(other, own);
}

using CollectionsTest = EngineTest;

TEST_F(CollectionsTest, DictionaryHelpers) {
    using namespace DictionaryExtend;
    Map<int, std::shared_ptr<int>> map;
    const auto five = [] { return std::make_shared<int>(5); };
    const auto stored = GetOrCreate(map, 7, five);
    // Each call of `five` makes a new pointer, so equality proves that the stored one came back.
    EXPECT_EQ(GetOrCreate(map, 7, five), stored);
    EXPECT_EQ(FindKey(map, stored), 7);
    // Values are compared as pointers, so an equal 5 elsewhere is not found. The answer is then 0,
    // which a caller cannot tell from a real key 0.
    EXPECT_EQ(FindKey(map, five()), 0);
    EXPECT_EQ(Get(map, 8), nullptr);
    EXPECT_TRUE(IsNotNull(&map));

    using Counts = Map<int, int>;
    // For a key in several maps the last map wins: 2 becomes 9.
    EXPECT_EQ(Merge(std::vector{Counts{{2, 1}, {1, 1}}, Counts{{2, 9}}}), (Counts{{2, 9}, {1, 1}}));
}

TEST_F(CollectionsTest, LooseJsonSplitsValuesFromLists) {
    jsonValue root;
    root.Resolve(R"({"id":7,"none":[],"items":[{"n":1},{"n":2}],"last":3,"end":0})");
    EXPECT_EQ(root.m_value.at("id"), "7");
    EXPECT_EQ(root.m_value.at("last"), "3");
    // The empty list "none" leaves no entry here, and the values after the lists are still read.
    EXPECT_THAT(root.m_dicJson.keys(), ElementsAre("items"));
    EXPECT_EQ(root.m_dicJson.at("items").m_listjson.at(1).m_value.at("n"), "2");
}

}  // namespace
}  // namespace game
