// Lines that a developer draws into the world to see what the code is doing. They lie flat, in front of the sprites.
#pragma once

#include "engine/base/math.h"

namespace engine {

// It shows in this frame, and for `seconds` more.
void drawDebugLine(Vec3 from, Vec3 to, Color color, float seconds = 0);
// How many are showing.
int debugLineCount();

}  // namespace engine
