// Between the world, the screen and the canvas: conversions, rectangles, and what lies under a touch.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/object_arg.h"

namespace engine {
class Camera;
class Canvas;
class Collider2D;
class Image;
}  // namespace engine

namespace game::Tools {

// -- Objects

// Children before their parent, and the given object last.
void allChildDoAct(ObjectArg transform, const std::function<void(GameObject&)>& act);

template <class T>
Handle<T> GetOrAddComponent(ObjectArg gameObject) {
    return gameObject->getOrAdd<T>();
}

// Downloads a picture and shows it.
Task<> LoadImage(std::string url, Handle<Image> img);

// -- Positions

// Empty outside any canvas.
Handle<Canvas> GetRootCanvas(ObjectArg rectTransform);
// Where the camera shows `position`, measured from the centre of a canvas of the size `rect`.
Vec2 WorldToUgui(Vec3 position, const Camera& camera, Vec2 rect);
// The pixels that screens leave free at their top edge, for a notch.
float topOff();
// Canvas units to a screen pixel.
Vec2 canvasScale(ObjectArg canvasChild);

// Where the camera's ray through a screen point, or through the pointer, meets the plane y = `plane`. Zero if never.
Vec3 GetPlaneInteractivePoint(const Camera& camera, Vec2 usePos, Vec2 offPos, float plane);
Vec3 GetPlaneInteractivePoint(const Camera& camera, Vec2 offPos, float plane);
// Along the origin's own axes, whatever its scale.
Vec3 GetRelativePosition(ObjectArg origin, Vec3 position);
// A length in design pixels as the UI camera's world units.
float SizeUITranslateSize3D(float value);
// A share of the battle camera's view as a length on the ground, at the place where `uiObj` is shown.
float Size3DTranslateSizeUI(float value, ObjectArg uiObj);

// -- Rectangles

// From the size and the scale, which may be negative; and from the corners.
Rect WorldRect(ObjectArg rectTransform);
Rect GetWorldRect(ObjectArg rectTransform);
// With `allowInverse` a mirrored rectangle counts too.
bool Overlaps(ObjectArg a, ObjectArg b, bool allowInverse = false);
// Touching the container's top or right edge counts as outside.
bool Contains(ObjectArg container, ObjectArg rt);
// Zero when `rt` fits sideways. Otherwise its x says how far `rt` sticks out, in world units: negative on the left.
Vec3 ContainsX(ObjectArg container, ObjectArg rt);
bool IsClickInArea(const Canvas& canvas, Handle<Image> img, Vec2 position);

// Lays the object out first.
Vec2 GetPreferredSize(ObjectArg obj);
float HandleSelfFittingAlongAxis(int axis, ObjectArg obj);

// Outlines the rectangle, placed at `pos`, for one frame.
void DebugDrawRect(Vec3 pos, Rect rect, Color color);

// -- Touches. A `mouseposition` is a screen point, seen through the main camera.

// Without `isUI` the position is a world point already.
std::vector<Handle<Collider2D>> TouchChecker(Vec2 mouseposition, bool isUI);
Handle<GameObject> DontTransTouchChecker(Vec2 mouseposition);
std::vector<Handle<GameObject>> TouchCircleCheckers(Vec2 mouseposition, float radius);
// The nearest of those.
Handle<GameObject> TouchCircleChecker(Vec2 mouseposition, float radius);

}  // namespace game::Tools
