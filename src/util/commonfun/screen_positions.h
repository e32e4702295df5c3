// Where the pointer and objects are on the screen, as shares of its size unless said otherwise. A missing object is at
// zero.
#pragma once

#include "core/prelude.h"

namespace game::Commonfun {

// How much taller than 16:9 the screen is.
float ScreenHegiht();
Vec2 MousePosition();

// For an object on an overlay canvas, for one that the main camera shows, and for either.
Vec2 UIScreenPosOverlay(const Handle<GameObject>& transform);
Vec2 UIScreenPos(const Handle<GameObject>& transform);
Vec2 ScreenPos(const Handle<GameObject>& transform);

// The world point under the pointer on the plane y = `plane`; zero if there is none.
Vec3 GetPlaneInteractivePoint(float plane);
// From the bottom left of a canvas 1080 wide. What lies behind the camera is put far off to one side.
Vec3 Pos3DToScreenPosition(const Handle<GameObject>& m_target);

}  // namespace game::Commonfun
