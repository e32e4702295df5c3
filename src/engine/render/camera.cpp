/*
 * Converts between world, screen and viewport points, and keeps enabled cameras registered with
 * the stage. Both directions rest on `pixelsPerUnit` and the centre of the screen, so a change to
 * one of them must be matched in the other. Each camera covers the whole screen.
 */
#include "engine/render/camera.h"

#include "engine/base/global.h"
#include "engine/platform/graphics_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/stage.h"
#include "engine/scene/fields.h"

namespace engine {

namespace {
LayerMask maskOf(const std::vector<std::string>& layers) {
    LayerMask mask = 0;
    for (const std::string& layer : layers) mask |= layerMask(layer);
    return mask;
}
}  // namespace

Handle<Camera> Camera::main() {
    const std::vector<Camera*>& cameras = stage().cameras();
    for (Camera* camera : cameras) {
        if (camera->gameObject().tag() == "MainCamera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::fields(Fields& f) {
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
    f("fieldOfView", fieldOfView);
    f("depth", depth);
    f("backgroundColor", backgroundColor);
    // `layers` replaces the mask and `hiddenLayers` then takes away from it, so the order matters
    // when a template gives both.
    if (const auto shown = f.get<std::vector<std::string>>("layers")) cullingMask = maskOf(*shown);
    if (const auto hidden = f.get<std::vector<std::string>>("hiddenLayers")) cullingMask &= ~maskOf(*hidden);
}

void Camera::onEnable() {
    stage().add(*this);
}

// The stage lists cameras by plain pointer, so one must be taken off before it goes.
void Camera::onDisable() {
    stage().remove(*this);
}

int Camera::pixelWidth() const {
    return screen().width();
}

int Camera::pixelHeight() const {
    return screen().height();
}

float Camera::aspect() const {
    return screen().size().x / screen().size().y;
}

Vec3 Camera::forward() const {
    return gameObject().transformDirection({0, 0, 1});
}

// In perspective, at a distance of one.
float Camera::pixelsPerUnit() const {
    // On a screen 1000 pixels high, an orthographic size of 5 gives 100 pixels to a unit, and a
    // field of view of 90 degrees gives 500.
    return screen().size().y / 2 / (orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2));
}

Mat4 Camera::worldToScreenMatrix() const {
    const Vec3 position = gameObject().position();
    // The product of this row with (world, 1) is how far the point lies from the camera along the
    // axis.
    const auto along = [&](Vec3 axis) { return Vec4(axis, -glm::dot(axis, position)); };
    const Vec4 distance = along(forward());
    // Adding w times the centre to the rows for x and y lets the centre survive the division by w.
    const Vec4 w = orthographic ? Vec4(0, 0, 0, 1) : distance;
    const Vec2 centre = screen().size() / 2.0f;
    const float scale = pixelsPerUnit();
    // The constructor takes columns and these are rows, hence the transpose.
    return glm::transpose(Mat4(along(gameObject().right()) * scale + w * centre.x,
                               along(gameObject().up()) * scale + w * centre.y, distance, w));
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec4 point = worldToScreenMatrix() * Vec4(world, 1);
    // A point level with a perspective camera has no place on the screen. Behind it w is negative,
    // and so is the z returned.
    if (point.w == 0) return Vec3(0);
    return {point.x / point.w, point.y / point.w, point.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 point) const {
    // In perspective the offset grows with the distance, so at z = 0 every pixel gives the
    // camera's own position.
    const Vec2 offset = (Vec2(point) - screen().size() / 2.0f) / pixelsPerUnit() * (orthographic ? 1 : point.z);
    return gameObject().position() + gameObject().transformDirection({offset, point.z});
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    return worldToScreenPoint(world) / Vec3(screen().size(), 1);
}

Vec3 Camera::viewportToWorldPoint(Vec3 point) const {
    return screenToWorldPoint(point * Vec3(screen().size(), 1));
}

Ray Camera::screenPointToRay(Vec2 point) const {
    const Vec3 origin = screenToWorldPoint({point, 0});
    // Orthographic rays start at their own pixel and run parallel; perspective rays leave the
    // camera through the pixel's point at a distance of one.
    return {origin, orthographic ? forward() : normalized(screenToWorldPoint({point, 1}) - origin)};
}

std::shared_ptr<Sprite> Camera::renderToTexture() {
    return Sprite::fromBitmap(global<GraphicsDevice>().capture(stage().drawCamera(*this)));
}

}  // namespace engine
