/*
 * Runs small trees written as XML and compares what their tasks did, frame by frame, with an
 * expected text. A Step task adds its name to a shared trace at each tick and plays a scripted
 * result, so that order, timing and hooks can all be read from one string. The fixture's play()
 * builds a fresh tree, and trace() advances frames, marks their ends and empties the text. The
 * last test only parses, to see that faults are reported with their line.
 */
#include "engine/behavior/behavior_tree.h"
#include "engine/behavior/tree_asset.h"
#include "engine/behavior/tree_registry.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reached through global(), so that tasks deep in a tree and the fixture write to and read from
// one text.
struct TreeTrace {
    std::string text;
};

// Notes its hooks after its `name`, and plays `script`, a letter a tick: Succeed, Fail, Run, or succeed after doing
// something to the tree (Pause, Halt, start Again), or throw an Error. The last letter repeats.
class Step : public TreeAction {
    SharedString name{this, "name"};
    // Needs at least one letter. With "RS" the ticks give Running, Success and then Success for
    // good.
    SharedString script{this, "script", "S"};
    // Off by default, to keep the traces that are only about ticks short.
    Setting<bool> hooks{this, "hooks"};

    void note(std::string_view hook) {
        if (*hooks) global<TreeTrace>().text += fmt::format("{}.{} ", *name, hook);
    }
    void onWake() override { note("wake"); }
    void onStart() override { note("start"); }
    void onEnd() override { note("end"); }
    void onTreeComplete() override { note("complete"); }
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }

    TaskStatus tick() override {
        // Noted before the letter is acted on, so a step that throws or stops its tree still shows
        // in the trace.
        global<TreeTrace>().text += *name + " ";
        // The count is not reset by onStart or onEnd, so a step that restarts its tree with "AS"
        // goes on to S instead of restarting forever.
        const char letter = script->at(std::min(ticks_++, script->size() - 1));
        if (letter == 'E') fail("broken");
        if (letter == 'P') tree().pause();
        if (letter == 'H' || letter == 'A') tree().stop();
        if (letter == 'A') tree().play();
        // P, H and A also end up here and report success after acting on the tree.
        return letter == 'R' ? Running : successIf(letter != 'F');
    }

    std::size_t ticks_ = 0;
};

class BehaviorTreeTest : public EngineTest {
protected:
    // Trees can name a task only once it is registered, so this comes before any parsing.
    BehaviorTreeTest() { registerTasks<Step>(); }

    BehaviorTree& play(const std::string& body) {
        // The old tree goes before the text is cleared, so hooks it runs while being destroyed
        // don't leak into the next trace.
        if (tree) tree->gameObject().destroyNow();
        global<TreeTrace>().text.clear();
        tree = GameObject::create("owner")->add<BehaviorTree>();
        tree->setAsset(TreeAsset::parse("<tree>" + body + "</tree>"));
        tree->play();
        return *tree;
    }

    // What happens in that many frames, with "|" after each.
    std::string trace(int count) {
        for (int i = 0; i < count; ++i) {
            frames();
            global<TreeTrace>().text += "|";
        }
        // Taking the text empties it, so each call returns only what is new. With a count of 0 it
        // returns what happened outside frames.
        return std::exchange(global<TreeTrace>().text, "");
    }

    Handle<BehaviorTree> tree;
};

TEST_F(BehaviorTreeTest, CompositesRunTheirChildren) {
    using enum TaskStatus;
    // Children follow one another within a frame until one is Running, and that one is taken up
    // again in the next: in the first row c runs in the same frame in which b ends. A repeater
    // does one round a frame. No result means that the tree is still running or was stopped before
    // it could end.
    const struct {
        const char* xml;
        const char* trace;
        std::optional<TaskStatus> result;
    } cases[] = {
        {"<Sequence><Step name='a'/><Step name='b' script='RS'/><Step name='c'/></Sequence>", "a b |b c ||", Success},
        {"<Sequence><Step name='a' script='F'/><Step name='b'/></Sequence>", "a |||", Failure},
        {"<Selector><Step name='a' script='F'/><Step name='b' script='RS'/><Step name='c'/></Selector>", "a b |b ||",
         Success},
        {"<Selector><Step name='a' script='F'/></Selector>", "a |||", Failure},
        {"<Parallel><Step name='a'/><Step name='b' script='RS'/></Parallel>", "a b |b ||", Success},
        {"<Parallel><Step name='a' script='RF'/><Step name='b' script='R' hooks='true'/></Parallel>",
         "b.wake a b.start b |a b.end b.complete ||", Failure},
        {"<Repeater><Step name='a' script='F'/></Repeater>", "a |a |a |", std::nullopt},
        {"<Repeater count='2'><Step name='a'/></Repeater>", "a |a ||", Success},
        {"<Repeater endOnFailure='true'><Step name='a' script='SF'/></Repeater>", "a |a ||", Failure},
        // A task that stops or restarts its own tree ends that frame's step.
        {"<Sequence><Step name='a' script='H' hooks='true'/><Step name='b'/></Sequence>",
         "a.wake a.start a a.end a.complete |||", std::nullopt},
        {"<Parallel><Step name='a' script='AS'/><Step name='b'/></Parallel>", "a |a b ||", Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        play(c.xml);
        EXPECT_EQ(trace(3), c.trace);
        EXPECT_EQ(tree->result(), c.result);
    }
}

TEST_F(BehaviorTreeTest, PausingKeepsItsPlaceAndEveryStartWakesAgain) {
    play("<Sequence><Step name='a' script='PS'/><Step name='b' script='R' hooks='true'/></Sequence>");
    // play() alone runs nothing, not even the wake hooks; these come with the first frame.
    EXPECT_EQ(trace(0), "");
    // The pause takes hold at once: a succeeds in that tick, but b is only woken and not started.
    EXPECT_EQ(trace(2), "b.wake a b.pause ||");
    // On a paused tree this resumes, so b starts and a is not run a second time.
    tree->play();
    EXPECT_EQ(trace(1), "b.resume b.start b |");
    // Switching the object off ends the run instead of pausing it, which is why the next
    // activation wakes b and begins at a again.
    tree->gameObject().setActive(false);
    EXPECT_EQ(trace(1), "b.end b.complete |");
    tree->gameObject().setActive(true);
    EXPECT_EQ(trace(1), "b.wake a b.start b |");
}

TEST_F(BehaviorTreeTest, FieldsFollowTheirVariableThroughReplacementAndRestart) {
    // "$who" ties the name to the variable, while "$$5" stands for the plain text "$5". The second
    // step succeeds in the first frame, so it is missing from the later traces until the restart.
    play(
        "<variables><SharedString name='who' value='first'/></variables>"
        "<Parallel><Step name='$who' script='R'/><Step name='$$5'/></Parallel>");
    tree->resetValuesOnRestart = true;
    EXPECT_EQ(trace(1), "first $5 |");
    tree->variables().setValue("who", std::string("set"));
    // An unknown name is ignored, but a value of the wrong type for a known one throws and leaves
    // it as it was.
    tree->variables().setValue("unknown", 1);
    EXPECT_THROW(tree->variables().setValue("who", 1), Error);
    EXPECT_EQ(trace(1), "set |");
    // The running step must read the new variable object, not the one it was first tied to. The
    // restart then brings back "first", since resetValuesOnRestart is set.
    tree->variables().replace("who", std::make_shared<VariableOf<std::string>>("other"));
    EXPECT_THROW(tree->variables().replace("who", std::make_shared<VariableOf<int>>()), Error);
    EXPECT_EQ(trace(1), "other |");
    tree->stop();
    tree->play();
    EXPECT_EQ(trace(1), "first $5 |");
}

TEST_F(BehaviorTreeTest, AnEventIsHeardBetweenRunsOfItsTaskAndReportedOnce) {
    play(
        "<variables><SharedString name='who'/></variables><Repeater><Sequence>"
        "<HasReceivedEvent eventName='knock' storedValue2='$who'/><Step name='$who'/></Sequence></Repeater>");
    // Without an event the sequence fails before it reaches the step, and the repeater tries again
    // in the next frame.
    EXPECT_EQ(trace(1), "|");
    tree->sendEvent("ring", {1, std::string("nobody")});
    // Sent between frames, when the task isn't ticking. storedValue2 takes the second argument, so
    // "guest" lands in `who`, and the empty second frame shows that the event was used up.
    tree->sendEvent("knock", {1, std::string("guest")});
    EXPECT_EQ(trace(2), "guest ||");
}

TEST_F(BehaviorTreeTest, ATaskThatThrowsFailsAndNamesItsPlace) {
    // An exception counts as a failure of that task, so the selector moves on to b. The text was
    // given no file name and is reported as "inline".
    play("<Selector>\n<Step name='a' script='E'/><Step name='b'/></Selector>");
    EXPECT_EQ(trace(1), "a b |");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("inline:2: Step")));
}

TEST_F(BehaviorTreeTest, FaultsInAFileAreReportedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Nothing/>", "there is no task \"Nothing\""},
        {"<Step colour='red'/>", "Step.colour: there is no such field"},
        {"<Step name='$who'/>", "Step.name: there is no variable \"who\""},
        {"<variables><SharedFloat name='n'/></variables><Repeater count='$n'/>",
         "Repeater.count: it takes int, not float"},
        {"<Repeater count='many'/>", "Repeater.count"},
        {"<Repeater/>", "Repeater can't have 0 children"},
        {"<Step/><Step/>", "a tree has only one root task"},
        {"<variables><SharedThing name='n'/></variables>", "there is no variable type \"SharedThing\""},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { TreeAsset::parse("<tree>\n" + fault.first + "</tree>", "a.tree"); },
                    ThrowsMessage<Error>(HasSubstr("a.tree:2: " + fault.second)));
    }
}

}  // namespace
}  // namespace engine
