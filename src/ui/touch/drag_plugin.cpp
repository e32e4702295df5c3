/*
 * Resizes panels along one axis while a handle is dragged. The press records each panel's size and
 * the pointer's place in it, and drag events work from that record, so steps don't add up errors.
 * The lists run in parallel: min and max need an entry for each panel.
 */
#include "ui/touch/drag_plugin.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"

namespace game {

void dragPlugin::fields(Fields& f) {
    f("mode", mode);
    f("dragTransform", dragTransform);
    f("min", min);
    f("max", max);
}

void dragPlugin::awake() {
    // Sized once, so the panels must be listed before awake.
    originalSizeDelta.resize(dragTransform.size());
    originalLocalPointerPosition.resize(dragTransform.size());
}

void dragPlugin::onPointerEnter(PointerEvent&) {
    screen().cursorVisible = false;
}

void dragPlugin::onPointerExit(PointerEvent&) {
    screen().cursorVisible = true;
}

void dragPlugin::onPointerDown(PointerEvent& event) {
    // An empty entry ends the loop, and the panels after it are left alone.
    for (std::size_t i = 0; i < dragTransform.size() && dragTransform[i]; ++i) {
        originalSizeDelta.at(i) = dragTransform[i]->sizeDelta();
        originalLocalPointerPosition.at(i) = dragTransform[i]->screenToLocal(event.position, event.pressCamera.get());
    }
}

void dragPlugin::onDrag(PointerEvent& event) {
    const int axis = mode == dragMode::horizontal ? 0 : 1;
    for (std::size_t i = 0; i < dragTransform.size() && dragTransform[i]; ++i) {
        RectTransform& panel = *dragTransform[i];
        const Vec2 moved =
            panel.screenToLocal(event.position, event.pressCamera.get()) - originalLocalPointerPosition.at(i);
        Vec2 size = originalSizeDelta.at(i);
        // A panel with its pivot at 1 grows toward the negative side, so the move is negated: 200
        // wide and moved by -30 gives 230, or 220 if that is the maximum.
        size[axis] =
            clampTo(size[axis] + (panel.pivot()[axis] == 1 ? -moved[axis] : moved[axis]), min.at(i), max.at(i));
        panel.setSizeDelta(size);
    }
}

}  // namespace game
