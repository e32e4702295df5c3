/*
 * Answers a click, while the control is interactable, first through the handler named in the
 * template and then through onClick.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace engine {

void Button::fields(Fields& f) {
    Control::fields(f);
    f("onClick", handler_);
}

void Button::onPointerClick(PointerEvent&) {
    if (!isInteractable()) return;
    if (!handler_.empty()) callTemplateHandler();
    onClick();
}

void Button::callTemplateHandler() {
    // Begins at the button's own object and stops at the first that answers.
    for (Handle<GameObject> object = gameObject(); object; object = object->parent()) {
        if (object->send(handler_)) return;
    }
    fail("nothing above {} answers to \"{}\"", gameObject().path(), handler_);
}

}  // namespace engine
