// The pointer and the keys as they stand in this frame, for code that looks rather than listens. The input switch
// doesn't affect them.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/math.h"
#include "engine/platform/input_queue.h"

namespace engine {

class Input {
public:
    // Screen pixels from the bottom left. After a release it stays where that was.
    Vec2 pointerPosition() const { return position_; }
    bool pointerHeld() const { return held_; }
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    // 1 from the frame of the press through the frame of the release, else 0.
    int touchCount() const { return held_ || wentUp_ ? 1 : 0; }

    bool keyHeld(Key key) const;
    bool keyWentDown(Key key) const;

    // Reads the input queue and delivers its pointer events. The frame calls it.
    void processQueue();

    Event<Key> onKeyDown;

private:
    void record(const InputEvent& event);

    std::deque<InputEvent> waiting_;
    Vec2 position_{};
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    std::vector<Key> keysHeld_;
    std::vector<Key> keysDown_;
};

Input& input();

}  // namespace engine
