// Drags a rectangle while keeping it inside a container.
#pragma once

#include <optional>

#include "core/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

struct limitArg {
    Handle<RectTransform> rt;
    // The bounds of its world position.
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    Vec3 offset{};  // from the point where it was grabbed to its position
};

namespace limitRect {

// Begins a drag at the screen point `pos`. None without a rectangle.
std::optional<limitArg> setLimitArg(Vec3 pos, Handle<RectTransform> rt, Handle<RectTransform> container);
void onDrag(Vec3 pos, const std::optional<limitArg>& arg);
Vec3 DragRangeLimit(const limitArg& arg, Vec3 pos);
// Works the bounds out again, and logs them.
void SetDragRange(limitArg& arg, Handle<RectTransform> container);

}  // namespace limitRect
}  // namespace game
