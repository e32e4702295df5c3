// Shorthands for placing, sizing and tinting objects. Each setter changes only what it names. Those that need a
// rectangle throw, changing nothing, for an object without one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/object_arg.h"

namespace engine {
class Camera;
}

namespace game::EngineExtend {

// The guide table names these.
enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    BottomStretch,  // has no anchors of its own: they stay as they are
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// -- Rectangles. Sizes are size deltas.

// Empty for an object without one.
Handle<RectTransform> AsRT(ObjectArg self);
void SetPivot(ObjectArg self, float x, float y);
void SetPivot(ObjectArg source, PivotPresets preset);
void SetWidth(ObjectArg self, float width);
void SetHeight(ObjectArg self, float height);
void SetSize(ObjectArg self, float width, float height);
void SetSize(ObjectArg self, float size);
void SetAnchorPos(ObjectArg self, float x, float y);
void SetAnchorPos(ObjectArg self, Vec2 vec2);
void SetAnchorPosX(ObjectArg self, float x);
void SetAnchorPosY(ObjectArg self, float y);
void SetAnchor(ObjectArg source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);

// -- Transforms. "Loc" is local.

void SetLocPos(ObjectArg self, float x, float y, float z);
void SetLocPos(ObjectArg self, float x, float y);
void SetLocPos(ObjectArg self, Vec2 vec2);
void SetLocPosX(ObjectArg self, float x);
void SetLocPosY(ObjectArg self, float y);
void SetLocPosZ(ObjectArg self, float z);
// Takes pixels, 100 to a world unit.
void Set3DLocPosX(ObjectArg self, float x);
void SetPos(ObjectArg self, float x, float y);
void SetRotationAroundZ(ObjectArg self, float z);
void SetLocalRotationAroundZ(ObjectArg self, float z);
// The first keeps z.
void SetScale(ObjectArg self, float v);
void SetScale3(ObjectArg self, float v);
void SetScaleX(ObjectArg self, float x);
void SetScaleY(ObjectArg self, float y);

float GetDistance(ObjectArg one, ObjectArg two);
// Where `pos` lies around the object: 0 below it, 90 to its right, 180 above, 270 to its left.
float ToAngle(ObjectArg self, Vec2 pos);
// The position moved onto the main camera's view.
Vec3 ConvertToWorld(Vec3 pos);
Vec3 ConvertToWorld(ObjectArg self);
// The point that the main camera shows where `_camera` shows this one.
Vec3 CameraToUIPos(Vec3 self, const Camera& _camera);
Vec3 CameraToUIPos(ObjectArg self, const Camera& _camera);

// -- Colours. Inactive children are left out.

// For a graphic or a sprite renderer: from 0 to 1, or as an int from 0 to 255.
template <class T>
void SetAlpha(const Handle<T>& self, float alpha) {
    self->color.a = alpha;
}
template <class T>
void SetAlpha(const Handle<T>& self, int alpha) {
    SetAlpha(self, static_cast<float>(alpha) / 255);
}
void SetColors(ObjectArg self, Color color);
// Shadows, and the outlines of labels.
void SetShadowColors(ObjectArg self, Color color);

// -- Objects

void SetActive(ObjectArg self, bool active);
void ShowSelf(ObjectArg self);
void HideSelf(ObjectArg self);
// The object's own flag, whatever its parents'.
bool IsActive(ObjectArg self);
template <class T>
bool IsNull(const Handle<T>& self) {
    return !self;
}
template <class T>
bool IsNoNull(const Handle<T>& self) {
    return !IsNull(self);
}

// Of the object and of its active descendants.
void SetLayers(ObjectArg self, int layer);
void SetLayers(ObjectArg self, std::string_view layerName);
// Kills its tweens, without completing them, and destroys the object.
void DestroySelf(ObjectArg self);
void DestroysInChildren(ObjectArg self);

Handle<GameObject> Find(ObjectArg self, std::string_view name);
std::vector<Handle<GameObject>> GetChildArray(ObjectArg self);
// "Root.Mid.Leaf".
std::string GetFullName(ObjectArg self);

template <class T>
Handle<T> GetC(ObjectArg self) {
    return self->get<T>();
}
template <class T>
Handle<T> FindC(ObjectArg self, std::string_view path) {
    return self->find<T>(path);
}
template <class T>
Handle<T> GetOrCreateComponent(ObjectArg self) {
    return self->getOrAdd<T>();
}

}  // namespace game::EngineExtend
