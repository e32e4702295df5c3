#pragma once

#include "core/static_data.h"
#include "engine/render/camera.h"

namespace game {

// The world position at which `widget`, staying in its canvas's plane, covers that point of the battlefield.
inline Vec3 fieldToCanvas(Vec3 fieldPosition, const GameObject& widget) {
    const StaticData& hub = StaticData::Instance();
    const Vec3 onCanvas = hub.CameraUI->screenToWorldPoint(hub.Camera3D->worldToScreenPoint(fieldPosition));
    return {onCanvas.x, onCanvas.y, widget.position().z};
}

}  // namespace game
