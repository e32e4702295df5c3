/*
 * Keeps the list of enabled canvases and fits root canvases to the screen. Camera and scale are
 * the root's: a nested canvas asks outward through its parents. fitScreen takes the scale from the
 * root's CanvasScaler, sizes the rectangle in canvas units, then places and scales the object so
 * that it covers the screen or the camera's view. Enabling a canvas, changing its camera or
 * changing the scaler's reference fits it again.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

struct CanvasList {
    std::vector<Canvas*> enabled;
};

Canvas* canvasAboveParent(const GameObject& object) {
    return object.parentPointer() ? Canvas::above(*object.parentPointer()) : nullptr;
}

}  // namespace

Canvas* Canvas::above(const GameObject& object) {
    return object.getInParent<Canvas>().get();
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return global<CanvasList>().enabled;
}

void Canvas::fields(Fields& f) {
    Renderer::fields(f);
    f("camera", camera_);
    f("overrideSorting", overrideSorting);
    f("planeDistance", planeDistance);
}

bool Canvas::isRoot() const {
    return !canvasAboveParent(gameObject());
}

Handle<Canvas> Canvas::rootCanvas() const {
    const Canvas* outer = canvasAboveParent(gameObject());
    return outer ? outer->rootCanvas() : gameObject().get<Canvas>();
}

Handle<Camera> Canvas::camera() const {
    const Canvas* outer = canvasAboveParent(gameObject());
    return outer ? outer->camera() : camera_;
}

void Canvas::setCamera(Handle<Camera> camera) {
    camera_ = std::move(camera);
    fitScreen();
}

RectTransform& Canvas::rectTransform() const {
    return *gameObject().getOrAdd<RectTransform>();
}

float Canvas::scaleFactor() const {
    // Without an enabled scaler on the root's object, a canvas unit is one pixel.
    const Handle<CanvasScaler> scaler = rootCanvas()->gameObject().get<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1;
}

void Canvas::fitScreen() {
    // One that is meant to lie in another keeps its rectangle while its template is still on the way there.
    if (!isRoot() || (overrideSorting && !camera_)) return;
    const Vec2 pixels = screen().size();
    const Vec2 size = pixels / scaleFactor();
    RectTransform& rect = rectTransform();
    // The object is placed by its pivot, and what is worked out below is the centre of the screen.
    if (rect.pivot() != Vec2(0.5f)) rect.setPivot(Vec2(0.5f));
    if (rect.size() != size) rect.setSize(size);

    Vec3 center = toVec3(pixels / 2.0f);
    float height = pixels.y;
    if (camera_) {
        center = camera_->viewportToWorldPoint({0.5f, 0.5f, planeDistance});
        // The height of the camera's view at planeDistance, as twice the way from its centre to
        // its upper edge.
        height = 2 * glm::distance(center, camera_->viewportToWorldPoint({0.5f, 1, planeDistance}));
    }
    // Setting even the same values would have every world matrix below computed again.
    GameObject& object = gameObject();
    const GameObject* parent = object.parentPointer();
    const Vec3 position = parent ? parent->inverseTransformPoint(center) : center;
    // An overlay 1200 pixels high whose size is 2400 units gets a scale of 0.5. Dividing by the
    // parent's scale keeps that true in the world.
    const Vec3 scale(height / size.y / (parent ? parent->worldScale().y : 1));
    if (object.localPosition() != position) object.setLocalPosition(position);
    if (object.localScale() != scale) object.setLocalScale(scale);
}

void Canvas::onEnable() {
    Renderer::onEnable();
    global<CanvasList>().enabled.push_back(this);
    fitScreen();
}

void Canvas::onDisable() {
    // The list holds plain pointers, so a canvas has to leave it when it is disabled.
    std::erase(global<CanvasList>().enabled, this);
    Renderer::onDisable();
}

void CanvasScaler::fields(Fields& f) {
    if (const auto reference = f.get<Vec2>("reference")) setReferenceResolution(*reference);
}

void CanvasScaler::setReferenceResolution(Vec2 resolution) {
    if (resolution.x <= 0 || resolution.y <= 0) fail("a reference resolution of {} x {}", resolution.x, resolution.y);
    reference_ = resolution;
    // While it is inactive nothing is fitted; onEnable makes up for that.
    if (activeAndEnabled()) refitCanvas();
}

float CanvasScaler::scaleFactor() const {
    const Vec2 ratio = screen().size() / reference_;
    // With a reference of 1080 x 1920, a screen of 540 x 1200 gives 0.5 and 0.625. The smaller
    // wins, and the canvas becomes 1080 x 2400.
    return std::min(ratio.x, ratio.y);
}

void CanvasScaler::onEnable() {
    refitCanvas();
}

void CanvasScaler::refitCanvas() {
    if (const Handle<Canvas> canvas = gameObject().get<Canvas>()) canvas->fitScreen();
}

void CanvasGroup::fields(Fields& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
}

void SafeArea::fit() {
    const Rect safe = screen().safeArea();
    // Shares of the screen serve as shares of the parent, so the parent has to cover the whole
    // screen.
    rectTransform().setAnchors(safe.min() / screen().size(), safe.max() / screen().size());
    rectTransform().setOffsets({0, 0}, {0, 0});
}

}  // namespace engine
