#include "engine/ui/event_trigger.h"

#include "engine/ui/control.h"

namespace engine {

void EventTrigger::awake() {
    if (RectTransform::of(gameObject())) makeHittable(gameObject());
}

void EventTrigger::onPointer(PointerKind kind, PointerEvent& event) {
    for (const Entry& entry : std::vector(triggers)) {
        if (entry.kind == kind) entry.callback(event);
    }
}

}  // namespace engine
