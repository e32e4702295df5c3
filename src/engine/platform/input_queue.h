// What the player does, before anything has made sense of it. The window fills the queue from the operating system;
// a test fills it by hand. Either way the game can't tell the difference.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class Key { None, Escape, Return, Space, Break, Menu, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };

    Kind kind = Kind::PointerMove;
    Vec2 position{};  // Of pointer and wheel events: screen pixels from the bottom left.
    Vec2 wheel{};     // In notches; positive y is away from the player.
    Key key = Key::None;
    std::string text{};  // What was typed, in UTF-8.
};

// Reached through global<InputQueue>(). There is one pointer: the left mouse button, or the first finger.
class InputQueue {
public:
    void push(InputEvent event) {
        if (!interceptor || !interceptor(event)) events_.push_back(std::move(event));
    }

    // Everything since the last call, oldest first.
    std::vector<InputEvent> take() { return std::exchange(events_, {}); }

    // Sees each event first, and keeps it from the game by returning true. The debug GUI lies over the game this way.
    std::function<bool(const InputEvent&)> interceptor;

private:
    std::vector<InputEvent> events_;
};

}  // namespace engine
