/*
 * Works out the world shapes of colliders from their objects' transforms and keeps the
 * ColliderIndex informed. Enabling adds a collider and disabling removes it; in between, the
 * setters go through reshape, which refreshes every indexed collider of the object.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace engine {

Rect Shape2D::bounds() const {
    // Sums how far the two turned half axes reach. Half sizes of 2 by 1 turned by 90 degrees give
    // a reach of 1 by 2.
    const Vec2 reach = isBox ? glm::abs(rotated({halfSize.x, 0}, degrees)) + glm::abs(rotated({0, halfSize.y}, degrees))
                             : Vec2(radius);
    return Rect::between(center - reach, center + reach);
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    reshape();
}

void Collider2D::reshape() {
    // A disabled collider has no entry to refresh; onEnable places it with the shape it has by
    // then.
    if (activeAndEnabled()) global<ColliderIndex>().refresh(gameObject());
}

Vec2 Collider2D::worldCenter() const {
    return gameObject().transformPoint(toVec3(offset_));
}

void Collider2D::fields(Fields& f) {
    f("isTrigger", isTrigger);
    f("offset", offset_);
    if (const auto names = f.get<std::vector<std::string>>("contactLayers")) {
        // A given list replaces the default of all layers, so an empty one leaves no layer.
        contactMask = 0;
        for (const std::string& name : *names) contactMask |= layerMask(name);
    }
}

void Collider2D::onEnable() {
    global<ColliderIndex>().add(*this);
}

void Collider2D::onDisable() {
    global<ColliderIndex>().remove(*this);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    reshape();
}

Shape2D CircleCollider2D::worldShape() const {
    // Mirrored objects have negative scales: radius 0.5 at scale (-3, 2) becomes 1.5.
    const Vec3 scale = glm::abs(gameObject().worldScale());
    return Shape2D::circle(worldCenter(), radius_ * std::max(scale.x, scale.y));
}

void CircleCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f("radius", radius_);
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    reshape();
}

Shape2D BoxCollider2D::worldShape() const {
    return Shape2D::box(worldCenter(), size_ * Vec2(gameObject().worldScale()), angleOf(gameObject().right()));
}

void BoxCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f("size", size_);
}

void registerPhysicsComponents() {
    registerComponents<CircleCollider2D, BoxCollider2D>();
}

}  // namespace engine
