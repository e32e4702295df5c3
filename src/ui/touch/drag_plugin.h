// A grip that resizes panels as it is dragged. The system's cursor hides while it is over the grip.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class RectTransform;
}

namespace game {

enum class dragMode { horizontal, vertical };

class dragPlugin : public Component, public PointerHandler {
public:
    dragPlugin() : PointerHandler({PointerKind::Enter, PointerKind::Exit, PointerKind::Down, PointerKind::Drag}) {}

    dragMode mode = dragMode::horizontal;
    std::vector<Handle<RectTransform>> dragTransform;
    // The limits of each panel's size.
    std::vector<float> min;
    std::vector<float> max;

    void fields(Fields& f) override;
    void awake() override;
    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    void onPointerDown(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;

private:
    std::vector<Vec2> originalSizeDelta;
    std::vector<Vec2> originalLocalPointerPosition;
};

}  // namespace game
