// Follows the one pointer from press to release, and decides which object hears what.
#pragma once

#include "engine/platform/input_queue.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class PointerDispatcher {
public:
    void dispatch(const InputEvent& input);

private:
    void look(Vec2 position);
    void updateHover();
    void press();
    void move();
    void release();
    void beginDrag();

    PointerEvent event_;
    // A release over this object is a click.
    Handle<GameObject> clickTarget_;
};

}  // namespace engine
