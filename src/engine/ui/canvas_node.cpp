/*
 * Sorts the components of an object into the slots that a walk through a canvas needs.
 */
#include "engine/ui/canvas_node.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/idle_motion.h"

namespace engine {
namespace {

// True for a disabled component as well, so that it isn't tried against the other slots, but only
// an enabled one is stored.
template <class T>
bool take(Component& component, T*& slot) {
    T* found = dynamic_cast<T*>(&component);
    if (found && found->enabled()) slot = found;
    return found;
}

}  // namespace

CanvasNode::CanvasNode(const GameObject& object) {
    for (const auto& owned : object.componentList()) {
        Component& component = *owned;
        if (typeid(component) == typeid(RectTransform)) continue;
        if (take(component, graphic) || take(component, control) || take(component, group) || take(component, mask) ||
            take(component, shadow) || take(component, motion)) {
            continue;
        }
        if (Canvas* found = dynamic_cast<Canvas*>(&component)) canvas = found;
    }
}

bool CanvasNode::leavesParentCanvas() const {
    // A disabled canvas hides all that is below it; an enabled one that doesn't override the
    // sorting belongs to the walk.
    return canvas && (canvas->overrideSorting || !canvas->enabled());
}

}  // namespace engine
