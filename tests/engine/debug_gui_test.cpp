/*
 * Puts a small debug panel on the screen and checks which input it keeps and which it leaves to
 * the game. Events go into the global queue and are taken out again at once, which shows how many
 * are left for the game; only then do frames run, in which the panel acts on what it kept.
 */
#include "engine/render/debug_gui.h"

#include "engine/base/global.h"
#include "engine/platform/input_queue.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class Tool : public Component {
public:
    void awake() override { debugGui().add(*this, {this, &Tool::onGui}); }

    void onGui() {
        clicks += debugGui().button(Rect{0, 0, 200, 50});
        debugGui().label({0, 0, 200, 50}, "金手指");
        debugGui().textField({0, 100, 200, 50}, typed);
    }

    int clicks = 0;
    std::string typed;
};

class DebugGuiTest : public EngineTest {
protected:
    // The tool below is already made when this body runs, so the panel has been through its first
    // frames before a test sends input.
    DebugGuiTest() { frames(2); }

    // Gives the number of events that got through to the game.
    std::size_t send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) global<InputQueue>().push(event);
        const std::size_t passed = global<InputQueue>().take().size();
        frames(4);
        return passed;
    }

    std::size_t tap(float x, float fromTop) {
        // Pointer positions count upwards from the bottom, while the panel's rectangles count down
        // from the top.
        const Vec2 point{x, screen().size().y - fromTop};
        return send({{Kind::PointerDown, point}, {Kind::PointerUp, point}});
    }

    Handle<Tool> tool = GameObject::create("Tool")->add<Tool>();
};

TEST_F(DebugGuiTest, ControlsTakeTheirInputAndLeaveTheRestToTheGame) {
    EXPECT_EQ(tap(100, 25), 0u);
    EXPECT_EQ(tap(500, 25), 2u);
    EXPECT_EQ(tool->clicks, 1);

    const InputEvent backspace{.kind = Kind::KeyDown, .key = Key::Backspace};
    EXPECT_EQ(send({backspace, {.kind = Kind::KeyUp, .key = Key::Backspace}}), 2u);
    tap(100, 125);
    // Backspace takes off one character, the last 5, now that the tap has given the field the
    // focus.
    EXPECT_EQ(send({{.kind = Kind::Text, .text = "mat=万55"}, backspace}), 0u);
    EXPECT_EQ(tool->typed, "mat=万5");

    tool->setEnabled(false);
    frames();
    EXPECT_EQ(tap(100, 25), 2u);
    EXPECT_THROW(debugGui().button("outside the pass"), Error);
}

}  // namespace
}  // namespace engine
