/*
 * Adds a sound to the engine's button: the base handles the pointer click first, then the `music`
 * effect plays.
 */
#include "ui/widgets/m_button.h"

#include "core/sound_controller.h"
#include "engine/scene/fields.h"

namespace game {

void MButton::fields(Fields& f) {
    Button::fields(f);
    f("music", music);
    f("thinkEvent", thinkEvent);
}

void MButton::onPointerClick(PointerEvent& event) {
    Button::onPointerClick(event);
    soundController::Instance().PlayEffect(music);
}

}  // namespace game
