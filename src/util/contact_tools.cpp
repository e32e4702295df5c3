/*
 * Names the side of a contact by finding the axis on which a direction is longest. The contact
 * functions work along the world's axes, from the box to the object. The SelfPos functions first
 * turn the direction towards the target into the object's own axes.
 */
#include "util/contact_tools.h"

namespace game::Tools {
namespace {

// What each axis means: x, y, z; the positive side, then the negative.
using Sides = DirEnum[3][2];
// Top and bottom are swapped against kOwnSides, because the direction points from the box to the
// object: one that lies above touches with its bottom.
constexpr Sides kContactSides = {
    {DirEnum::Right, DirEnum::Left}, {DirEnum::Bottom, DirEnum::Top}, {DirEnum::Front, DirEnum::Back}};
constexpr Sides kOwnSides = {
    {DirEnum::Right, DirEnum::Left}, {DirEnum::Top, DirEnum::Bottom}, {DirEnum::Front, DirEnum::Back}};

DirEnum dominantSide(Vec3 direction, const Sides& sides) {
    const Vec3 extent = glm::abs(direction);
    for (int axis = 0; axis < 3; ++axis) {
        // Strictly longer than both others, so a tie for the longest, or a zero vector, gives
        // None. (0.2, -0.9, 0.1) picks y and its negative side.
        if (extent[axis] > extent[(axis + 1) % 3] && extent[axis] > extent[(axis + 2) % 3]) {
            return sides[axis][direction[axis] > 0 ? 0 : 1];
        }
    }
    return DirEnum::None;
}

// Along the object's own axes.
Vec3 directionTo(const GameObject& object, const Bounds& target) {
    const Vec3 world = normalized(target.ClosestPoint(object.position()) - object.position());
    // The dot products undo the object's rotation and leave its scale out.
    return {glm::dot(world, object.right()), glm::dot(world, object.up()),
            glm::dot(world, object.transformDirection({0, 0, 1}))};
}

}  // namespace

DirEnum JudgeColliderDir(ObjectArg self, const Bounds& other) {
    return dominantSide(normalized(self->position() - other.ClosestPoint(self->position())), kContactSides);
}

DirEnum JudgeCollisionDir(Vec3 normal) {
    for (int axis = 0; axis < 3; ++axis) {
        // A slanted normal such as (0.6, 0.8, 0) reaches 1 on no axis and gives None.
        if (std::abs(normal[axis]) >= 1) return kContactSides[axis][normal[axis] > 0 ? 0 : 1];
    }
    return DirEnum::None;
}

DirEnum SelfPos(ObjectArg transform, const Bounds& target) {
    return dominantSide(directionTo(*transform, target), kOwnSides);
}

DirEnum SelfPos(ObjectArg transform, const Bounds& target, std::string_view targetTag, DirEnum& secondSelect) {
    const Vec3 direction = directionTo(*transform, target);
    const DirEnum sideways = direction.x > 0 ? DirEnum::Right : DirEnum::Left;
    const DirEnum lengthways = direction.z >= 0 ? DirEnum::Front : DirEnum::Back;
    const bool untagged = targetTag.empty() || targetTag == "Untagged";

    // Height is ignored. For (0.8, 0, -0.6) a tagged target gives Right, then Back; an untagged
    // one gives Back, then Right.
    if (untagged || std::abs(direction.z) > std::abs(direction.x)) {
        secondSelect = sideways;
        return lengthways;
    }
    if (std::abs(direction.x) > std::abs(direction.z)) {
        secondSelect = lengthways;
        return sideways;
    }
    // Equally far both ways with a tag: both answers are None.
    return secondSelect = DirEnum::None;
}

}  // namespace game::Tools
