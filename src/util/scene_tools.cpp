/*
 * Keeps no state of its own: cameras, screen size, pointer and design resolution are read from the
 * engine and `StaticData` on every call. Rectangle tests start either from size, scale and pivot
 * or from the four world corners, and the two differ for rotated or mirrored objects. Touch
 * lookups convert the screen point through the main camera, ask the physics for colliders there,
 * and then return the list or choose one object from it. `Size3DTranslateSizeUI` is the one
 * conversion that touches the scene, since it turns the 3D camera for a moment and turns it back.
 */
#include "util/scene_tools.h"

#include <algorithm>
#include <limits>

#include "core/static_data.h"
#include "engine/physics/physics.h"
#include "engine/platform/http.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace game::Tools {
namespace {

// The places of two corners among a rectangle's four.
constexpr int kBottomLeft = 0;
// Corners run bottom left, top left, top right, bottom right, as `GetWorldRect` unpacks them, so 0
// and 2 are opposite ends of a diagonal.
constexpr int kTopRight = 2;

Vec2 underMainCamera(Vec2 screenPoint) {
    return Camera::main()->screenToWorldPoint(toVec3(screenPoint));
}

// A negative width puts max below min. With x 5 and width -3 the ends are 5 and 2, and the result
// has x 2 and width 3.
Rect withPositiveSize(const Rect& rect) {
    return Rect::between(glm::min(rect.min(), rect.max()), glm::max(rect.min(), rect.max()));
}

// Expects the bottom left corner to have the lowest x and y: the size is made positive, but the
// origin isn't moved.
Rect spanOf(const std::array<Vec3, 4>& corners) {
    const Vec2 size = glm::abs(corners[kTopRight] - corners[kBottomLeft]);
    return {corners[kBottomLeft].x, corners[kBottomLeft].y, size.x, size.y};
}

}  // namespace

// Recursion finishes a child's whole subtree before it goes on to the next sibling. Empty handles
// among the children are skipped.
void allChildDoAct(ObjectArg transform, const std::function<void(GameObject&)>& act) {
    for (const auto& child : transform->children()) {
        if (child) allChildDoAct(child, act);
    }
    act(*transform);
}

// A coroutine that looks at the transfer once a frame. It takes its arguments by value because it
// outlives the caller's expression; a reference to a temporary url would dangle after the first
// wait.
Task<> LoadImage(std::string url, Handle<Image> img) {
    HttpRequest request;
    request.url = url;
    const auto transfer = http().send(request);
    while (!transfer->done()) co_await nextFrame();
    if (!transfer->succeeded()) fail("Cannot download the picture {}: {}", url, transfer->error);
    // The handle is tested only now because the image may have gone during the download. A failed
    // download throws even then.
    if (img) img->setSprite(Sprite::fromBitmap(decodeImage(transfer->body)));
}

// Canvases can be nested, so the nearest one above serves only as the way to the root.
Handle<Canvas> GetRootCanvas(ObjectArg rectTransform) {
    const Canvas* nearest = Canvas::above(*rectTransform);
    return nearest ? nearest->rootCanvas() : nullptr;
}

// On a 1000 x 500 screen, the point (750, 250) is (250, 0) from the centre, a share of (0.25, 0).
// For a 2000 x 1000 `rect` that gives (500, 0).
Vec2 WorldToUgui(Vec3 position, const Camera& camera, Vec2 rect) {
    return (Vec2(camera.worldToScreenPoint(position)) - screen().size() / 2.0f) / screen().size() * rect;
}

float topOff() {
    // With a height of 2400, a safe area of 2300 and a scale of 0.8, this is 100 * 0.2 = 20. A
    // scale of 1 gives 0.
    return (screen().size().y - screen().safeArea().height) * (1 - StaticData::Instance().ResolutionScale);
}

// Needs a `CanvasScaler` on the object or above it. The reference size is a lower bound for each
// axis: a 1080 x 1200 child with a 1080 x 1920 reference on a 540 x 960 screen gives (2, 2).
Vec2 canvasScale(ObjectArg canvasChild) {
    const Vec2 reference = canvasChild->getInParent<CanvasScaler>()->referenceResolution();
    return glm::max(canvasChild.rect().size(), reference) / screen().size();
}

Vec3 GetPlaneInteractivePoint(const Camera& camera, Vec2 usePos, Vec2 offPos, float plane) {
    const Ray ray = camera.screenPointToRay(usePos + offPos);
    if (ray.direction.y == 0) return Vec3(0);
    // Solves origin.y + t * direction.y = plane for t. From height 10 with direction.y -0.5 to
    // plane 0, t is 20. A level ray would divide by zero, hence the check before.
    return ray.point((plane - ray.origin.y) / ray.direction.y);
}

Vec3 GetPlaneInteractivePoint(const Camera& camera, Vec2 offPos, float plane) {
    return GetPlaneInteractivePoint(camera, input().pointerPosition(), offPos, plane);
}

// Projects the offset on the three axis directions. These carry no scale, so the results stay in
// world units, which an inverse transform of the object would not give.
Vec3 GetRelativePosition(ObjectArg origin, Vec3 position) {
    const Vec3 offset = position - origin->position();
    return {glm::dot(offset, origin->right()), glm::dot(offset, origin->up()),
            glm::dot(offset, origin->transformDirection({0, 0, 1}))};
}

float SizeUITranslateSize3D(float value) {
    const StaticData& hub = StaticData::Instance();
    // An orthographic size is half the visible height, so twice that times the aspect is the
    // visible width. With size 5, aspect 0.5 and a design width of 1080, a value of 540 gives 5 *
    // 0.5 = 2.5.
    const float size = 2 * hub.CameraUI->orthographicSize * hub.CameraUI->aspect() * value / hub.resolution.x;
    logInfo("{}", size);
    return size;
}

// `uiObj` is seen by the UI camera, and the screen point found there is then sent through the 3D
// camera to the plane y = 0. `value` is a fraction, so 1 stands for the full extent of the view at
// that depth.
float Size3DTranslateSizeUI(float value, ObjectArg uiObj) {
    const Vec2 screenPoint = StaticData::Instance().CameraUI->worldToScreenPoint(uiObj->position());
    const Camera& camera = *StaticData::Instance().Camera3D;
    GameObject& mount = camera.gameObject();

    const Vec3 angles = mount.eulerAngles();
    // The depth is measured with the camera unrotated, so its tilt doesn't affect the result. Both
    // the ray and `forward` must be read before the angles are put back.
    mount.setEulerAngles(Vec3(0));
    const Vec3 ground = GetPlaneInteractivePoint(camera, screenPoint, Vec2(0), 0);
    const float depth = glm::dot(ground - mount.position(), camera.forward());
    mount.setEulerAngles(angles);
    // The view spans 2 * depth * tan(half the angle). At 90 degrees and depth 10 that is 20, so a
    // value of 0.5 gives 10.
    return depth * std::tan(camera.fieldOfView / 2 * kDegToRad) * value * 2;
}

// Ignores rotation. At x 10 with width 4 and pivot 0.5 the rectangle starts at 8; with a scale of
// -1 it starts at 12 and has width -4.
Rect WorldRect(ObjectArg rectTransform) {
    const Vec2 size = rectTransform.rect().size() * Vec2(rectTransform->worldScale());
    const Vec2 origin = Vec2(rectTransform->position()) - size * rectTransform.rect().pivot();
    return {origin.x, origin.y, size.x, size.y};
}

// Measures the sides as distances between corners, so the size can't be negative and a rotated
// rectangle keeps its true side lengths.
Rect GetWorldRect(ObjectArg rectTransform) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rectTransform.rect().worldCorners();
    return {bottomLeft.x, bottomLeft.y, glm::distance(bottomLeft, bottomRight), glm::distance(bottomLeft, topLeft)};
}

// The comparisons are strict, so rectangles that merely share an edge don't overlap: 0 to 2 and 2
// to 4 gives false.
bool Overlaps(ObjectArg a, ObjectArg b, bool allowInverse) {
    const Rect first = allowInverse ? withPositiveSize(WorldRect(a)) : WorldRect(a);
    const Rect second = allowInverse ? withPositiveSize(WorldRect(b)) : WorldRect(b);
    return glm::all(glm::greaterThan(second.max(), first.min())) && glm::all(glm::lessThan(second.min(), first.max()));
}

bool Contains(ObjectArg container, ObjectArg rt) {
    const Rect area = spanOf(container.rect().worldCorners());
    return std::ranges::all_of(rt.rect().worldCorners(), [&area](Vec2 corner) { return area.contains(corner); });
}

// Compares corners of the same index and returns the first that falls outside. In a container from
// 0 to 10, an object from 8 to 13 gives x = 3, and one from -2 to 5 gives x = -2. Left corners
// come first, so the left side is reported when both stick out. Use only x: y is merely the height
// difference between the two corners.
Vec3 ContainsX(ObjectArg container, ObjectArg rt) {
    const auto containerCorners = container.rect().worldCorners();
    const auto corners = rt.rect().worldCorners();
    Rect band = spanOf(containerCorners);
    // The band starts at the object's own bottom and is made very tall, so that for an upright
    // object the x range alone decides.
    band.y = corners[kBottomLeft].y;
    band.height = 100'000;

    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec3 corner = corners[index];
        const Vec3 limit = containerCorners[index];
        if (band.contains(corner)) continue;
        logInfo("containerCorners[index]:({}, {}, {})", limit.x, limit.y, limit.z);
        logInfo("corner:({}, {}, {})", corner.x, corner.y, corner.z);
        return corner - limit;
    }
    return Vec3(0);
}

// The click is carried into world space through the UI camera, because the image's rectangle is in
// world units as well.
bool IsClickInArea(const Canvas& canvas, Handle<Image> img, Vec2 position) {
    if (!img) return false;
    return GetWorldRect(img).contains(
        canvas.rectTransform().screenToWorld(position, StaticData::Instance().CameraUI.get()));
}

Vec2 GetPreferredSize(ObjectArg obj) {
    rebuildLayoutNow(obj.rect());
    return {HandleSelfFittingAlongAxis(0, obj), HandleSelfFittingAlongAxis(1, obj)};
}

// Only measures and resizes nothing, whatever the name suggests. Axis 0 is the width and 1 the
// height. It doesn't refresh the layout; `GetPreferredSize` does that before it calls this.
float HandleSelfFittingAlongAxis(int axis, ObjectArg obj) {
    const auto fitter = obj->get<SizeFitter>();
    const LayoutSize wish = measure(obj.rect(), axis);
    return fitter && fitter->fit(axis) == SizeFitter::Fit::Min ? wish.min : wish.preferred;
}

void DebugDrawRect(Vec3 pos, Rect rect, Color color) {
    // The corners go round the outline in order, so joining each to the next draws the sides and
    // no diagonal; the modulo leads the last back to the first.
    const Vec2 corners[] = {rect.min(), {rect.x, rect.max().y}, rect.max(), {rect.max().x, rect.y}};
    for (int index = 0; index < 4; ++index) {
        drawDebugLine(pos + toVec3(corners[index]), pos + toVec3(corners[(index + 1) % 4]), color);
    }
}

std::vector<Handle<Collider2D>> TouchChecker(Vec2 mouseposition, bool isUI) {
    return overlapPoint(isUI ? underMainCamera(mouseposition) : mouseposition);
}

// Takes whichever collider the query lists first, without comparing distances as
// `TouchCircleChecker` does.
Handle<GameObject> DontTransTouchChecker(Vec2 mouseposition) {
    const Colliders touched = TouchChecker(mouseposition, true);
    return touched.empty() ? nullptr : &touched.front()->gameObject();
}

// Adds one entry per collider, so an object with two colliders in the circle is listed twice.
std::vector<Handle<GameObject>> TouchCircleCheckers(Vec2 mouseposition, float radius) {
    std::vector<Handle<GameObject>> objects;
    for (const auto& collider : overlapCircle(underMainCamera(mouseposition), radius)) {
        objects.push_back(collider->gameObject());
    }
    return objects;
}

Handle<GameObject> TouchCircleChecker(Vec2 mouseposition, float radius) {
    const Vec3 point = toVec3(underMainCamera(mouseposition));
    Handle<GameObject> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& object : TouchCircleCheckers(mouseposition, radius)) {
        const float distance = glm::distance(object->position(), point);
        // Distance is measured to the object's position, not to its collider's edge. On a tie the
        // later object wins, since only a greater distance is skipped.
        if (distance > least) continue;
        least = distance;
        nearest = object;
    }
    return nearest;
}

}  // namespace game::Tools
