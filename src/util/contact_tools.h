// On which side one thing touches another. Where no axis stands out, the answer is `None`.
#pragma once

#include "util/object_arg.h"

namespace game {

enum class DirEnum { None, Right, Left, Top, Bottom, Front, Back };

// A box along the world's axes.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    Vec3 min() const { return center - size / 2.0f; }
    Vec3 max() const { return center + size / 2.0f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min(), max()); }
};

namespace Tools {

// The side of the box that `self` stands on, except that above it is `Bottom`: the side of `self` that lands.
DirEnum JudgeColliderDir(ObjectArg self, const Bounds& other);
// The same from the normal of a collision's first contact, which must lie along an axis.
DirEnum JudgeCollisionDir(Vec3 normal);

// Where the target lies, by the object's own axes.
DirEnum SelfPos(ObjectArg transform, const Bounds& target);
// The same on the ground only, with the lesser direction in `secondSelect`. For a target without a tag, front or back
// always comes first.
DirEnum SelfPos(ObjectArg transform, const Bounds& target, std::string_view targetTag, DirEnum& secondSelect);

}  // namespace Tools
}  // namespace game
