/*
 * Exercises the scene world: hook order, updates, destruction, errors, scene removal, transforms,
 * child order, delegates, events and field parsing. Components derived from Probe write a line
 * such as "root awake" to a shared journal, and a test can plant a callback in a hook through
 * `inside`. The lifecycle tests build objects, run frames and compare what takeJournal() returns.
 * Taking the journal empties it, so an expectation covers only what happened since the previous
 * take. Two tests keep their own model of the expected updates beside the world and compare them
 * after each frame.
 */
#include "engine/base/log.h"
#include "engine/probe.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SceneTest : public EngineTest {
protected:
    // The updates of the next frame, in the order in which they ran.
    std::vector<std::string> updatesOfNextFrame() {
        // Drops the lines left by enabling, disabling and earlier frames, so that only the coming
        // frame is counted.
        Probe::takeJournal();
        frames();
        std::vector<std::string> updates;
        for (const std::string& line : Probe::takeJournal()) {
            if (line.ends_with(" update")) updates.push_back(line);
        }
        return updates;
    }
};

// Adds the two per-frame hooks to the journal. A plain Probe leaves no "update" or "late" line,
// which is why the child in the first test shows none.
class Ticker : public Probe {
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
};

TEST_F(SceneTest, HooksRunInOrderOnceTheWholeTreeExists) {
    const auto root = GameObject::createDormant("root");
    const auto ticker = root->add<Ticker>();
    const auto child = GameObject::create("child", root);
    child->setTag("goal");
    child->add<Probe>();
    // Runs inside root's awake, before the child's own. Finding the child by its tag there shows
    // that the tree is complete before the first hook runs.
    ticker->inside["awake"] = [&] { EXPECT_EQ(world().findWithTag("goal"), child); };
    EXPECT_THAT(Probe::takeJournal(), IsEmpty());

    root->wake();
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("root awake", "root enable", "child awake", "child enable"));
    frames();
    // Start waits for the first frame after waking, and both starts come before the first update.
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("root start", "child start", "root update", "root late"));

    // The frame run while root is inactive must leave no line, and reactivation brings neither a
    // second awake nor a second start.
    root->setActive(false);
    frames();
    root->setActive(true);
    root->destroy();
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("root disable", "child disable", "root enable", "child enable"));
    // destroy() is deferred: the handle stays valid and the object gets one more update before the
    // end of the frame. The disables of the whole tree then precede its destroys.
    EXPECT_TRUE(child);
    frames();
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("root update", "root late", "root disable", "child disable",
                                                  "root destroy", "child destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(ticker->enabled(), Error);
    EXPECT_EQ(world().objectCount(), 0);
}

// Leaving empties a place in the list of updates and the places close up now and then: through any number of comings
// and goings, each enabled component updates once a frame, in the order in which they were enabled.
TEST_F(SceneTest, UpdatesKeepTheirOrderWhileACrowdComesAndGoes) {
    std::vector<Handle<GameObject>> crowd;
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        crowd.push_back(GameObject::create("t" + std::to_string(i)));
        crowd.back()->add<Ticker>();
        expected.push_back(crowd.back()->name() + " update");
    }
    frames();
    Probe::takeJournal();
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            // Toggles those whose sum leaves a remainder of 0, 1 or 2: in frame 0 these are t0,
            // t7, t9 and t11. As 5 and 11 share no factor, three of the first eleven change in
            // each frame, and t11 changes along with t0.
            if ((frame * 7 + i * 5) % 11 > 2) continue;
            const bool leaving = crowd[i]->activeSelf();
            crowd[i]->setActive(!leaving);
            const std::string update = crowd[i]->name() + " update";
            if (leaving) {
                std::erase(expected, update);
            } else {
                // Coming back counts as a new enabling, so the object goes to the end and not to
                // its former place.
                expected.push_back(update);
            }
        }
        EXPECT_EQ(updatesOfNextFrame(), expected);
    }
}

// Makes the inherited setUpdateAsleep callable from the test.
class Sleeper : public Ticker {
public:
    using Component::setUpdateAsleep;
};

TEST_F(SceneTest, ASleepingUpdateKeepsItsPlaceWhileACrowdComesAndGoes) {
    std::vector<Handle<Sleeper>> crowd;
    // Sleepers stay in this list. Only disabling takes an index out, so a component that wakes is
    // expected at its old place.
    std::vector<std::size_t> order;  // the enabled, in enabling order
    std::vector<bool> asleep(12, false);
    for (std::size_t i = 0; i < 12; ++i) {
        crowd.push_back(GameObject::create("t" + std::to_string(i))->add<Sleeper>());
        order.push_back(i);
    }
    frames();
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            GameObject& object = crowd[i]->gameObject();
            if ((frame * 7 + i * 5) % 11 <= 2) {
                // Enabled anew, it is awake.
                object.setActive(!object.activeSelf());
                asleep[i] = false;
                if (object.activeSelf()) {
                    order.push_back(i);
                } else {
                    std::erase(order, i);
                }
            } else if ((frame * 3 + i) % 4 == 0) {
                // This also reaches disabled objects. t9 is disabled in frame 0, put to sleep in
                // frame 1 and enabled in frame 3, where it must update again.
                asleep[i] = !asleep[i];
                crowd[i]->setUpdateAsleep(asleep[i]);
            }
        }
        std::vector<std::string> expected;
        for (const std::size_t i : order) {
            if (!asleep[i]) expected.push_back(crowd[i]->gameObject().name() + " update");
        }
        EXPECT_EQ(updatesOfNextFrame(), expected);
    }
}

TEST_F(SceneTest, AComponentMayDestroyItsTreeInsideAnyHook) {
    for (const std::string hook : {"awake", "enable", "start", "update", "late", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        const auto root = GameObject::createDormant("root");
        const auto child = GameObject::create("child", root);
        // The callback uses this pointer after destroyNow() has taken the tree down, so the
        // component and its object must stay readable until the running hook returns.
        Ticker* ticker = child->add<Ticker>().get();
        ticker->inside[hook] = [&] {
            root->destroyNow();
            EXPECT_EQ(ticker->gameObject().name(), "child");
        };
        root->wake();
        frames();
        // Waking and running frames don't reach "disable" or "destroy", so for these two the child
        // is still alive here. Destroying it triggers the hook, which calls destroyNow() on the
        // root from within that destruction.
        if (child) child->destroyNow();
        frames();

        const auto journal = Probe::takeJournal();
        EXPECT_EQ(std::ranges::count(journal, "child destroy"), 1);
        // Compared with each other and not with 1, because a child destroyed in its awake may
        // never have been enabled.
        EXPECT_EQ(std::ranges::count(journal, "child disable"), std::ranges::count(journal, "child enable"));
        EXPECT_EQ(world().objectCount(), 0);
    }
}

TEST_F(SceneTest, AnObjectThatHidesItselfWhileWakingIsNeverEnabled) {
    const auto object = GameObject::createDormant("shy");
    object->add<Probe>()->inside["awake"] = [&] { object->setActive(false); };
    object->wake();
    frames();
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("shy awake"));
}

// The same error at every frame is logged at the first only, until the next run.
TEST_F(SceneTest, AnErrorCostsOnlyItsOwnHookAndIsLoggedOnceInARun) {
    const auto build = [] {
        // Using an empty handle throws, which makes this update fail in each frame.
        GameObject::create("bad")->add<Ticker>()->inside["update"] = [] { Handle<Probe>()->enabled(); };
        GameObject::create("good")->add<Ticker>();
    };
    build();
    frames(3);
    // "bad late" shows that the failed update doesn't cost the same component its late update.
    EXPECT_THAT(Probe::takeJournal(), testing::IsSupersetOf({"good update", "bad late"}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Ticker::update on bad: used a Probe")));
    restart();
    build();
    frames(2);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Ticker::update on bad: used a Probe")));
}

TEST_F(SceneTest, RemovingASceneSparesSurvivorsAndHandsOver) {
    const auto first = world().addScene("first");
    const auto doomed = GameObject::create("doomed");
    // The object that is kept is a child, not the root of its tree.
    const auto survivor = GameObject::create("inner", GameObject::create("outer"));
    survivor->keepAcrossScenes();
    world().addScene("second");

    world().removeScene(*first);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(world().find("inner"), survivor);
    EXPECT_EQ(world().sceneCount(), 1);
    EXPECT_EQ(GameObject::create("new")->scene().name(), "second");
}

TEST_F(SceneTest, TransformsFollowTheirParents) {
    const auto parent = GameObject::create("parent");
    const auto child = GameObject::create("child", parent);
    child->setLocalPosition(Vec2(1, 0));
    EXPECT_EQ(child->position(), Vec3(1, 0, 0));

    parent->setLocalPosition(Vec2(10, 0));
    parent->setLocalScale(2);
    parent->setLocalRotation(90);
    // The child's local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // the parent's (10, 0).
    EXPECT_TRUE(nearlyEqual(child->position(), Vec3(10, 2, 0)));
    child->translate({3, 0, 0});
    // translate() moves along the child's own turned axes, in world units: 3 units along its x
    // axis are 3 / 2 = 1.5 in the parent's doubled scale, and 1 + 1.5 = 2.5.
    EXPECT_TRUE(nearlyEqual(child->localPosition(), Vec3(2.5f, 0, 0)));

    // With true the world transform is kept, so the parent's rotation and scale pass into the
    // child's local values.
    child->setParent(nullptr, true);
    EXPECT_TRUE(nearlyEqual(child->localPosition(), Vec3(10, 5, 0)));
    EXPECT_EQ(child->localRotation(), 90);
    EXPECT_EQ(child->localScale(), Vec3(2));
    // A parent can't go beneath its own descendant, which would close a loop.
    EXPECT_THROW(parent->setParent(GameObject::create("own", parent)), Error);
}

// Physics watches some objects: they must be reported whenever anything above them moves, at any depth, also after a
// change of parent. Those that nobody watches catch up with their ancestors when they are read.
TEST_F(SceneTest, WatchedObjectsAreReportedWhenAnAncestorMovesAndTheRestCatchUpWhenRead) {
    const auto root = GameObject::create("root");
    const auto middle = GameObject::create("middle", root);
    const auto watched = GameObject::create("watched", middle);
    const auto plain = GameObject::create("plain", middle);
    const auto below = GameObject::create("below", plain);
    const auto newParent = GameObject::create("newParent");
    watched->changeMoveWatchers(+1);
    // Taking the moved objects empties the list, so a bare call to this discards earlier reports.
    const auto reported = [&] {
        std::vector<std::string> names;
        for (const auto& object : world().takeMovedObjects()) names.push_back(object->name());
        return names;
    };
    // Brings the cached matrices up to date, so that the next move starts from a settled tree and
    // not from one already marked as changed.
    const auto readAll = [&] {
        for (const auto& object : {watched, below, newParent}) object->worldMatrix();
    };

    readAll();
    reported();
    const std::uint32_t version = below->transformVersion();
    root->setLocalPosition(Vec2(1, 0));
    root->setLocalPosition(Vec2(2, 0));
    // Two moves before the list is taken give one report, and the unwatched objects give none.
    EXPECT_THAT(reported(), ElementsAre("watched"));
    EXPECT_NE(below->transformVersion(), version);
    EXPECT_EQ(below->position(), Vec3(2, 0, 0));

    readAll();
    middle->setLocalPosition(Vec2(0, 3));
    EXPECT_THAT(reported(), ElementsAre("watched"));
    EXPECT_EQ(below->position(), Vec3(2, 3, 0));

    watched->setParent(newParent);
    readAll();
    reported();
    // The watched object now hangs on newParent, while `below` still follows root: 5 from root and
    // 3 from middle.
    newParent->setLocalScale(2);
    root->setLocalPosition(Vec2(5, 0));
    EXPECT_THAT(reported(), ElementsAre("watched"));
    EXPECT_EQ(below->position(), Vec3(5, 3, 0));
}

TEST_F(SceneTest, ChildrenThatLeaveFromAnyPlaceLeaveTheRestInOrder) {
    const auto parent = GameObject::create("parent");
    const auto elsewhere = GameObject::create("elsewhere");
    std::vector<Handle<GameObject>> children;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) children.push_back(GameObject::create(name, parent));
    const auto names = [&] {
        std::string seen;
        for (const auto& child : parent->children()) seen += child->name();
        return seen;
    };
    // The numbers index the original six children, not the places that remain: 2 is "c", by then
    // in the middle of "bcde". First, middle and last places are all covered.
    for (const auto& [leaving, left] : std::vector<std::pair<int, std::string>>{
             {0, "bcdef"}, {5, "bcde"}, {2, "bde"}, {3, "be"}, {4, "b"}, {1, ""}}) {
        children[leaving]->setParent(elsewhere);
        EXPECT_EQ(names(), left) << "after " << children[leaving]->name();
    }
    EXPECT_EQ(elsewhere->children().size(), 6u);
}

// Being Trackable is what lets an Action notice that its target has died.
struct Counter : Trackable {
    int count = 0;
    void add() { ++count; }
    void addTen() { count += 10; }
};

TEST_F(SceneTest, DelegatesCompareByTargetAndMethodAndNoticeDeath) {
    auto counter = std::make_unique<Counter>();
    Counter other;
    const Action<> add{counter.get(), &Counter::add};
    EXPECT_EQ(add, Action<>(counter.get(), &Counter::add));
    EXPECT_NE(add, Action<>(counter.get(), &Counter::addTen));
    EXPECT_NE(add, Action<>(&other, &Counter::add));
    const auto body = [] {};
    const Action<> closure = body;
    // A copied Action equals its source, but two Actions made from the same lambda differ, as
    // there is no target and method to compare.
    EXPECT_EQ(closure, Action<>(closure));
    EXPECT_NE(closure, Action<>(body));

    counter.reset();
    EXPECT_FALSE(add.alive());
    // Calling an Action whose target is gone must do nothing.
    add();
}

TEST_F(SceneTest, ListenersMayReplaceThemselvesAndReEnter) {
    Event<> event;
    Counter counter;
    // set() replaces the whole list, including this running closure. Its captured text must
    // survive until it returns, and 100 characters are too long for the string's inline buffer.
    event.add([&, text = std::string(100, 'x')] {
        event.set(&counter, &Counter::addTen);
        event();
        EXPECT_EQ(text.size(), 100u);
    });
    event.add(&counter, &Counter::add);
    event();
    // The nested call reaches only addTen, for 10. The outer call then goes on to the `add` it
    // began with, for 1.
    EXPECT_EQ(counter.count, 11);
    event.remove(&counter, &Counter::addTen);
    EXPECT_TRUE(event.empty());
}

TEST_F(SceneTest, FieldsNameWhatTheyRefuse) {
    struct Hinge {
        LogLevel level = LogLevel::Error;
        std::vector<int> stops;
        void fields(Fields& f) {
            f("level", level);
            f("stops", stops);
        }
    };
    const auto read = [](std::vector<Node::Attribute> attributes) {
        Hinge hinge;
        // The file name and the 7 given here return in the error text as "door.prefab:7", followed
        // by the type and the field.
        readFields(Node{"Hinge", std::move(attributes), {}, "door.prefab", 7}, hinge);
        return hinge;
    };
    const Hinge hinge = read({{"level", "Info"}, {"stops", "1, +2"}});
    EXPECT_EQ(hinge.level, LogLevel::Info);
    EXPECT_THAT(hinge.stops, ElementsAre(1, 2));

    // In turn: an unknown level name, trailing characters, an empty last element, one more than
    // the largest 32-bit int, and an attribute that fields() doesn't name.
    const std::vector<Node::Attribute> refused{
        {"level", "Loud"}, {"stops", "1,2x"}, {"stops", "1,"}, {"stops", "2147483648"}, {"angle", "1"}};
    for (const Node::Attribute& bad : refused) {
        EXPECT_THAT([&] { read({bad}); }, testing::ThrowsMessage<Error>(HasSubstr("door.prefab:7: Hinge." + bad.name)));
    }
}

}  // namespace
}  // namespace engine
