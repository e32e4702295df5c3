#include "engine/ui/input.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/ui/pointer_dispatcher.h"

namespace engine {

using Kind = InputEvent::Kind;

Input& input() {
    return global<Input>();
}

bool Input::keyHeld(Key key) const {
    return std::ranges::count(keysHeld_, key) > 0;
}

bool Input::keyWentDown(Key key) const {
    return std::ranges::count(keysDown_, key) > 0;
}

void Input::processQueue() {
    wentDown_ = wentUp_ = false;
    keysDown_.clear();
    for (InputEvent& event : global<InputQueue>().take()) waiting_.push_back(std::move(event));

    // A frame ends with its press or release, so that code which looks once a frame misses neither.
    while (!waiting_.empty() && !wentDown_ && !wentUp_) {
        const InputEvent event = std::move(waiting_.front());
        waiting_.pop_front();
        const bool outdated =
            event.kind == Kind::PointerMove && !waiting_.empty() && waiting_.front().kind == Kind::PointerMove;
        if (!outdated) contain("input", [&] { record(event); });
    }
}

void Input::record(const InputEvent& event) {
    switch (event.kind) {
        case Kind::KeyDown:
            if (keyHeld(event.key)) return;
            keysHeld_.push_back(event.key);
            keysDown_.push_back(event.key);
            return onKeyDown(event.key);
        case Kind::KeyUp: std::erase(keysHeld_, event.key); return;
        case Kind::Text: return;
        case Kind::PointerDown: held_ = wentDown_ = true; break;
        case Kind::PointerUp: wentUp_ = std::exchange(held_, false); break;
        case Kind::PointerMove:
        case Kind::Wheel: break;
    }
    position_ = event.position;
    global<PointerDispatcher>().dispatch(event);
}

}  // namespace engine
