/*
 * Turns object and pointer positions into fractions of the screen, and one kind into canvas units.
 * Objects on an overlay canvas are divided by the screen size directly, while others are projected
 * through the main camera first. A missing object gives zero.
 */
#include "util/commonfun/screen_positions.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "util/scene_tools.h"

namespace game::Commonfun {

float ScreenHegiht() {
    // The height relative to a screen of that fixed ratio: 1 at 900 by 1600, and 1.25 at 900 by
    // 2000.
    return screen().size().y / screen().size().x / 1.7777778f;
}

Vec2 MousePosition() {
    return input().pointerPosition() / screen().size();
}

Vec2 UIScreenPosOverlay(const Handle<GameObject>& transform) {
    // The position is used as pixels already, so no camera takes part.
    return transform ? Vec2(transform->position()) / screen().size() : Vec2(0);
}

Vec2 UIScreenPos(const Handle<GameObject>& transform) {
    return transform ? Vec2(Camera::main()->worldToScreenPoint(transform->position())) / screen().size() : Vec2(0);
}

Vec2 ScreenPos(const Handle<GameObject>& transform) {
    // The search starts at the parent, so a canvas on the object itself isn't considered. Without
    // a canvas the camera's projection is used.
    const Handle<Canvas> canvas =
        transform && transform->parent() ? transform->parent()->getInParent<Canvas>() : nullptr;
    return canvas && canvas->isOverlay() ? UIScreenPosOverlay(transform) : UIScreenPos(transform);
}

Vec3 GetPlaneInteractivePoint(float plane) {
    return Tools::GetPlaneInteractivePoint(*Camera::main(), Vec2(0), plane);
}

Vec3 Pos3DToScreenPosition(const Handle<GameObject>& m_target) {
    constexpr float kSideDivide = 360;
    constexpr float kFarOff = 1'000'000;
    if (!m_target) return Vec3(0);
    // The width is fixed and the height follows the screen's shape, so a unit is equally long both
    // ways.
    const Vec2 canvas(Screen::kDesignWidth, Screen::kDesignWidth * screen().height() / screen().width());
    Vec2 position = UIScreenPos(m_target) * canvas;

    const Camera& camera = *Camera::main();
    // A negative product means more than 90 degrees away from the camera's view direction.
    const bool behind =
        glm::dot(camera.forward(), normalized(m_target->position() - camera.gameObject().position())) < 0;
    // The projection of such a point is mirrored.
    if (behind) position.x = position.x > kSideDivide ? -kFarOff : kFarOff;
    return toVec3(position);
}

}  // namespace game::Commonfun
