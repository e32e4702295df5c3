// Turns the pointer into presses, clicks and drags on the objects under it. Input runs at any time scale.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

// The global input switch: objects get pointer events only while an EventSystem is enabled.
class EventSystem : public Component {
public:
    // The one that woke first and still exists, enabled or not; empty if there is none.
    static Handle<EventSystem> current();
    static bool inputEnabled();

    void awake() override;
};

// Lets pointers hit the colliders that the camera on the same object sees. They lie behind all canvases.
class PhysicsRaycaster : public Component {
    void onEnable() override;
    void onDisable() override;
};

// All that a pointer at this screen point is over, topmost first.
std::vector<RaycastHit> raycastAll(Vec2 screenPoint);

// Hands the event to the enabled handlers on exactly this object. Returns whether there was one.
bool sendPointerEvent(Handle<GameObject> object, PointerKind kind, PointerEvent& event);

// The nearest object, from this one upward, that would take such an event; empty if none would.
Handle<GameObject> findPointerHandler(Handle<GameObject> object, PointerKind kind);

}  // namespace engine
