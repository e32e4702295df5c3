#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct EventSystems {
    std::vector<Handle<EventSystem>> all;
};

bool takes(const Component& component, PointerKind kind) {
    const auto* handler = dynamic_cast<const PointerHandler*>(&component);
    return handler && component.activeAndEnabled() && handler->handles(kind);
}

}  // namespace

Handle<EventSystem> EventSystem::current() {
    std::vector<Handle<EventSystem>>& all = global<EventSystems>().all;
    std::erase_if(all, [](const Handle<EventSystem>& system) { return !system; });
    return all.empty() ? nullptr : all.front();
}

bool EventSystem::inputEnabled() {
    return std::ranges::any_of(global<EventSystems>().all,
                               [](const Handle<EventSystem>& system) { return system && system->activeAndEnabled(); });
}

void EventSystem::awake() {
    global<EventSystems>().all.push_back(this);
}

bool sendPointerEvent(Handle<GameObject> object, PointerKind kind, PointerEvent& event) {
    if (!object) return false;
    bool taken = false;
    for (const Handle<Component>& component : object->getAll<Component>()) {
        if (!component || !takes(*component, kind)) continue;
        taken = true;
        contain(component->className(), [&] { dynamic_cast<PointerHandler&>(*component).onPointer(kind, event); });
    }
    return taken;
}

Handle<GameObject> findPointerHandler(Handle<GameObject> object, PointerKind kind) {
    for (; object; object = object->parent()) {
        const auto takesIt = [kind](const auto& component) { return takes(*component, kind); };
        if (std::ranges::any_of(object->componentList(), takesIt)) return object;
    }
    return nullptr;
}

}  // namespace engine
