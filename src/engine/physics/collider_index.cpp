#include "engine/physics/collider_index.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

// The tree can't hold a box that isn't finite.
bool hasArea(const Shape2D& shape) {
    const float size = shape.isBox ? shape.halfSize.x * shape.halfSize.y : shape.radius;
    return size > 0 && std::isfinite(size + shape.center.x + shape.center.y + shape.degrees);
}

b2AABB boundsOf(const Shape2D& shape) {
    const Rect bounds = shape.bounds();
    return {{bounds.x, bounds.y}, {bounds.max().x, bounds.max().y}};
}

b2PolygonShape polygonOf(const Shape2D& box) {
    b2PolygonShape polygon;
    polygon.SetAsBox(box.halfSize.x, box.halfSize.y, {box.center.x, box.center.y}, box.degrees * kDegToRad);
    polygon.m_radius = 0;  // no skin: a box reaches exactly as far as its size says
    return polygon;
}

bool overlap(const Shape2D& a, const Shape2D& b) {
    if (!a.isBox && !b.isBox) return glm::distance(a.center, b.center) <= a.radius + b.radius;
    if (!a.isBox) return overlap(b, a);
    if (!b.isBox) {
        const Vec2 local = rotated(b.center - a.center, -a.degrees);
        return glm::distance(local, glm::clamp(local, -a.halfSize, a.halfSize)) <= b.radius;
    }
    const b2PolygonShape first = polygonOf(a);
    const b2PolygonShape second = polygonOf(b);
    b2Transform unmoved;
    unmoved.SetIdentity();
    return b2TestOverlap(&first, 0, &second, 0, unmoved, unmoved);
}

struct TreeQuery {
    const b2DynamicTree& tree;
    const Shape2D& shape;
    LayerMask layers;
    ColliderIndex::Entries& found;

    bool QueryCallback(int proxy) {
        const auto* entry = static_cast<const ColliderIndex::Entry*>(tree.GetUserData(proxy));
        if (overlap(shape, entry->shape) && (layers & layerMask(entry->collider->gameObject().layer()))) {
            found.push_back(entry);
        }
        return true;
    }
};

}  // namespace

void ColliderIndex::add(Collider2D& collider) {
    collider.gameObject().changeMoveWatchers(+1);
    place(entries_.emplace(&collider.gameObject(), Entry{collider, ++lastSerial_})->second);
}

void ColliderIndex::remove(Collider2D& collider) {
    for (auto [at, end] = entries_.equal_range(&collider.gameObject()); at != end; ++at) {
        if (at->second.collider != &collider) continue;
        if (at->second.proxy != b2_nullNode) tree_.DestroyProxy(at->second.proxy);
        entries_.erase(at);
        collider.gameObject().changeMoveWatchers(-1);
        return;
    }
}

void ColliderIndex::refresh(const GameObject& object) {
    for (auto [at, end] = entries_.equal_range(&object); at != end; ++at) place(at->second);
}

void ColliderIndex::refreshMoved() {
    for (const Handle<GameObject>& object : world().takeMovedObjects()) {
        if (object) refresh(*object);
    }
}

void ColliderIndex::place(Entry& entry) {
    const Vec2 before = entry.shape.center;
    entry.shape = entry.collider->worldShape();
    const Vec2 step = entry.shape.center - before;
    if (!hasArea(entry.shape)) {
        if (entry.proxy != b2_nullNode) tree_.DestroyProxy(std::exchange(entry.proxy, b2_nullNode));
    } else if (entry.proxy == b2_nullNode) {
        entry.proxy = tree_.CreateProxy(boundsOf(entry.shape), &entry);
    } else {
        tree_.MoveProxy(entry.proxy, boundsOf(entry.shape), {step.x, step.y});
    }
}

void ColliderIndex::query(const Shape2D& shape, LayerMask layers, Entries& found) const {
    if (!hasArea(shape)) return;
    TreeQuery query{tree_, shape, layers, found};
    tree_.Query(&query, boundsOf(shape));
}

}  // namespace engine
