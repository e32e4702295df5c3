/*
 * Short helpers for placing, sizing, colouring and removing objects. Setters for a single axis
 * read the current value, change one component and write the whole back, so the others stay. Most
 * overloads pass on to one basic form. The conversions between cameras dereference the main
 * camera, so one must exist when they are called.
 */
#include "util/engine_extend.h"

#include <optional>

#include "engine/anim/tween.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace game::EngineExtend {
namespace {

constexpr float kPixelsPerUnit = 100;

// The nine presets that are points run in rows from the top left.
Vec2 pointOf(int preset) {
    // Preset 5 has column 2 and row 1, which gives (1, 0.5), the middle of the right edge. y is
    // turned round because rows count downward while y grows upward.
    return {static_cast<float>(preset % 3) / 2, 1 - static_cast<float>(preset / 3) / 2};
}

// The lower anchor in x and y, the upper in z and w.
std::optional<Vec4> anchorsOf(AnchorPresets preset) {
    using enum AnchorPresets;
    // Relies on the nine points being numbered from 0 without gaps, in the order that pointOf
    // expects.
    if (preset >= TopLeft && preset <= BottomRight) {
        const Vec2 point = pointOf(static_cast<int>(preset));
        // Both anchors on one point, so the element doesn't stretch with its parent.
        return Vec4(point, point);
    }
    switch (preset) {
        case VertStretchLeft: return Vec4(0, 0, 0, 1);
        case VertStretchRight: return Vec4(1, 0, 1, 1);
        case VertStretchCenter: return Vec4(0.5f, 0, 0.5f, 1);
        case HorStretchTop: return Vec4(0, 1, 1, 1);
        case HorStretchMiddle: return Vec4(0, 0.5f, 1, 0.5f);
        case HorStretchBottom: return Vec4(0, 0, 1, 0);
        case StretchAll: return Vec4(0, 0, 1, 1);
        default: return std::nullopt;
    }
}

// Works on its own copy, so the caller's vector is unchanged.
Vec3 withAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

Handle<RectTransform> AsRT(ObjectArg self) {
    return RectTransform::of(*self);
}

void SetPivot(ObjectArg self, float x, float y) {
    self.rect().setPivot({x, y});
}

void SetPivot(ObjectArg source, PivotPresets preset) {
    // Needs PivotPresets to be numbered in the same rows as the anchor points.
    source.rect().setPivot(pointOf(static_cast<int>(preset)));
}

void SetWidth(ObjectArg self, float width) {
    SetSize(self, width, self.rect().sizeDelta().y);
}

void SetHeight(ObjectArg self, float height) {
    SetSize(self, self.rect().sizeDelta().x, height);
}

void SetSize(ObjectArg self, float width, float height) {
    self.rect().setSizeDelta({width, height});
}

void SetSize(ObjectArg self, float size) {
    SetSize(self, size, size);
}

void SetAnchorPos(ObjectArg self, float x, float y) {
    SetAnchorPos(self, Vec2(x, y));
}

void SetAnchorPos(ObjectArg self, Vec2 vec2) {
    self.rect().setAnchoredPosition(vec2);
}

void SetAnchorPosX(ObjectArg self, float x) {
    SetAnchorPos(self, x, self.rect().anchoredPosition().y);
}

void SetAnchorPosY(ObjectArg self, float y) {
    SetAnchorPos(self, self.rect().anchoredPosition().x, y);
}

void SetAnchor(ObjectArg source, AnchorPresets allign, int offsetX, int offsetY) {
    SetAnchorPos(source, Vec2(offsetX, offsetY));
    // A preset that anchorsOf doesn't know leaves the anchors alone, but the position has been set
    // by then.
    if (const auto anchors = anchorsOf(allign)) {
        source.rect().setAnchors({anchors->x, anchors->y}, {anchors->z, anchors->w});
    }
}

void SetLocPos(ObjectArg self, float x, float y, float z) {
    self->setLocalPosition(Vec3(x, y, z));
}

void SetLocPos(ObjectArg self, float x, float y) {
    SetLocPos(self, Vec2(x, y));
}

void SetLocPos(ObjectArg self, Vec2 vec2) {
    self->setLocalPosition(vec2);
}

void SetLocPosX(ObjectArg self, float x) {
    self->setLocalPosition(withAxis(self->localPosition(), 0, x));
}

void SetLocPosY(ObjectArg self, float y) {
    self->setLocalPosition(withAxis(self->localPosition(), 1, y));
}

void SetLocPosZ(ObjectArg self, float z) {
    self->setLocalPosition(withAxis(self->localPosition(), 2, z));
}

void Set3DLocPosX(ObjectArg self, float x) {
    // Takes pixels: 250 becomes 2.5 units.
    SetLocPosX(self, x / kPixelsPerUnit);
}

void SetPos(ObjectArg self, float x, float y) {
    self->setPosition(Vec2(x, y));
}

void SetRotationAroundZ(ObjectArg self, float z) {
    // Replaces the whole rotation, so any turn around x or y is lost. The same goes for the local
    // form below.
    self->setEulerAngles({0, 0, z});
}

void SetLocalRotationAroundZ(ObjectArg self, float z) {
    self->setLocalEulerAngles({0, 0, z});
}

void SetScale(ObjectArg self, float v) {
    // Scales x and y and keeps z, where SetScale3 hands on one factor for the whole scale.
    self->setLocalScale(Vec3(v, v, self->localScale().z));
}

void SetScale3(ObjectArg self, float v) {
    self->setLocalScale(v);
}

void SetScaleX(ObjectArg self, float x) {
    self->setLocalScale(withAxis(self->localScale(), 0, x));
}

void SetScaleY(ObjectArg self, float y) {
    self->setLocalScale(withAxis(self->localScale(), 1, y));
}

float GetDistance(ObjectArg one, ObjectArg two) {
    // The true distance, unlike Commonfun::Distance, which returns the square.
    return glm::distance(one->position(), two->position());
}

float ToAngle(ObjectArg self, Vec2 pos) {
    // Measured in the object's own space, so its rotation counts. The quarter turn is added before
    // the sign is tested: -135 from angleOf becomes -45 and then 315.
    const float angle = angleOf(Vec2(self->inverseTransformPoint(toVec3(pos)))) + 90;
    return angle < 0 ? angle + 360 : angle;
}

Vec3 ConvertToWorld(Vec3 pos) {
    const Camera& camera = *Camera::main();
    // Depth is taken along the world's z axis: a camera at -10 and a point at 5 give 15. It
    // replaces the depth from the projection before the way back.
    const float depth = std::abs(camera.gameObject().position().z - pos.z);
    return camera.screenToWorldPoint(withAxis(camera.worldToScreenPoint(pos), 2, depth));
}

Vec3 ConvertToWorld(ObjectArg self) {
    return ConvertToWorld(self->position());
}

Vec3 CameraToUIPos(Vec3 self, const Camera& _camera) {
    // Goes through viewport coordinates, which are shares of the view, so the point keeps its
    // relative place even if the two cameras cover different areas.
    return Camera::main()->viewportToWorldPoint(_camera.worldToViewportPoint(self));
}

Vec3 CameraToUIPos(ObjectArg self, const Camera& _camera) {
    return CameraToUIPos(self->position(), _camera);
}

void SetColors(ObjectArg self, Color color) {
    // Assigns the whole colour, so each graphic's own alpha is overwritten as well.
    for (const auto& graphic : self->getAllInChildren<Graphic>()) graphic->color = color;
}

void SetShadowColors(ObjectArg self, Color color) {
    for (const auto& shadow : self->getAllInChildren<Shadow>()) shadow->effectColor = color;
    // Labels keep their outline colour themselves rather than in a Shadow, hence the second loop.
    for (const auto& label : self->getAllInChildren<Label>()) label->setOutlineColor(color);
}

void SetActive(ObjectArg self, bool active) {
    self->setActive(active);
}

void ShowSelf(ObjectArg self) {
    SetActive(self, true);
}

void HideSelf(ObjectArg self) {
    SetActive(self, false);
}

bool IsActive(ObjectArg self) {
    return self->activeSelf();
}

void SetLayers(ObjectArg self, int layer) {
    self->setLayer(layer);
    for (GameObject* child : self->childList()) {
        // An inactive child is skipped with everything below it and keeps its layer, even if it is
        // activated later. The starting object is changed in either case.
        if (child->activeSelf()) SetLayers(*child, layer);
    }
}

void SetLayers(ObjectArg self, std::string_view layerName) {
    // The name is looked up once here; the recursion runs on the number.
    SetLayers(self, layerOf(layerName));
}

void DestroySelf(ObjectArg self) {
    // Tweens may be bound to the object or to one of its components, so both kinds are stopped
    // while the pointers are still valid. After destroy they could go on changing something that
    // is gone.
    killTweens(&*self);
    for (const auto& component : self->getAll<Component>()) {
        if (component) killTweens(component.get());
    }
    self->destroy();
}

void DestroysInChildren(ObjectArg self) {
    // Goes through DestroySelf so that each child's tweens stop too. The object itself stays.
    for (const auto& child : self->children()) DestroySelf(child);
}

Handle<GameObject> Find(ObjectArg self, std::string_view name) {
    return self->find(name);
}

std::vector<Handle<GameObject>> GetChildArray(ObjectArg self) {
    return self->children();
}

std::string GetFullName(ObjectArg self) {
    std::string name = self->name();
    // Walks up to the root and puts each parent in front: "Icon" in "Panel" in "Root" becomes
    // "Root.Panel.Icon".
    for (auto above = self->parent(); above; above = above->parent()) name = above->name() + "." + name;
    // The canvas that an editor wraps around a template is no part of its name.
    return replaceAll(name, "Canvas (Environment).", "");
}

}  // namespace game::EngineExtend
