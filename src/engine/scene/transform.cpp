// An object's position, rotation and scale. The world matrix is worked out when it is asked for.
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

glm::mat3 rotationMatrix(const Vec3& degrees) {
    if (degrees == Vec3(0)) return glm::mat3(1);
    const Vec3 angle = degrees * kDegToRad;
    const glm::mat3 aboutZ(std::cos(angle.z), std::sin(angle.z), 0, -std::sin(angle.z), std::cos(angle.z), 0, 0, 0, 1);
    if (degrees.x == 0 && degrees.y == 0) return aboutZ;
    const glm::mat3 aboutX(1, 0, 0, 0, std::cos(angle.x), std::sin(angle.x), 0, -std::sin(angle.x), std::cos(angle.x));
    const glm::mat3 aboutY(std::cos(angle.y), 0, -std::sin(angle.y), 0, 1, 0, std::sin(angle.y), 0, std::cos(angle.y));
    return aboutY * aboutX * aboutZ;
}

}  // namespace

void GameObject::markMoved() {
    // Everything below a moved object is marked already.
    if (moved()) return;
    worldMatrix_[3][3] = kStale;
    if (moveWatchers_ > 0) world().moved_.emplace_back(this);
    // Each child's matrix and its own list of children are read next: ask for all of them before the first is needed.
    for (const GameObject* child : children_) {
        prefetch(&child->worldMatrix_);
        prefetch(&child->children_);
    }
    for (GameObject* child : children_) child->markMoved();
}

void GameObject::computeWorldMatrix() const {
    const glm::mat3 turn = rotationMatrix(localEulerAngles_);
    const Mat4 local(Vec4(turn[0] * localScale_.x, 0), Vec4(turn[1] * localScale_.y, 0),
                     Vec4(turn[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
    // The product gives exactly 1 there already, unless a position is not a finite number.
    worldMatrix_[3][3] = kWorked;
    ++transformVersion_;
}

void GameObject::setLocalPosition(const Vec3& position) {
    if (std::exchange(localPosition_, position) != position) markMoved();
}

void GameObject::setLocalScale(const Vec3& scale) {
    if (std::exchange(localScale_, scale) != scale) markMoved();
}

void GameObject::setLocalEulerAngles(const Vec3& angles) {
    if (std::exchange(localEulerAngles_, angles) != angles) markMoved();
}

void GameObject::setPosition(const Vec3& position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

void GameObject::translate(const Vec3& offset) {
    setPosition(position() + transformDirection(offset));
}

Vec3 GameObject::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

Vec3 GameObject::eulerAngles() const {
    return parent_ ? parent_->eulerAngles() + localEulerAngles_ : localEulerAngles_;
}

void GameObject::setEulerAngles(const Vec3& angles) {
    setLocalEulerAngles(parent_ ? angles - parent_->eulerAngles() : angles);
}

Vec3 GameObject::transformDirection(const Vec3& direction) const {
    const Vec3 turned = rotationMatrix(localEulerAngles_) * direction;
    return parent_ ? parent_->transformDirection(turned) : turned;
}

Vec3 GameObject::inverseTransformPoint(const Vec3& world) const {
    Vec3 point = (parent_ ? parent_->inverseTransformPoint(world) : world) - localPosition_;
    if (localEulerAngles_ != Vec3(0)) point = glm::transpose(rotationMatrix(localEulerAngles_)) * point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale_[axis] != 0 ? point[axis] / localScale_[axis] : 0;
    return point;
}

}  // namespace engine
