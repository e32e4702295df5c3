// Pointer events as lists of callbacks. A trigger takes every kind of event, whether it has an entry for it or not, so
// nothing above its object hears them.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class EventTrigger : public Component, public PointerHandler {
public:
    struct Entry {
        PointerKind kind;
        Action<PointerEvent&> callback;

        bool operator==(const Entry&) const = default;
    };

    EventTrigger() : PointerHandler({}) {}

    bool handles(PointerKind) const override { return true; }
    void onPointer(PointerKind kind, PointerEvent& event) override;

    void add(PointerKind kind, Action<PointerEvent&> callback) { triggers.push_back({kind, std::move(callback)}); }

    std::vector<Entry> triggers;

    void awake() override;
};

}  // namespace engine
