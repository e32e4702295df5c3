#include "engine/physics/collider_index.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kCellSize = 2;

bool hasArea(const Shape2D& shape) {
    const float size = shape.isBox ? shape.halfSize.x * shape.halfSize.y : shape.radius;
    return size > 0 && std::isfinite(size + shape.center.x + shape.center.y + shape.degrees);
}

// At most `limit` cells across, since further ones would share buckets with the first.
ColliderIndex::Cells cellsOf(const Shape2D& shape, int limit) {
    if (!hasArea(shape)) return {};
    const auto cellAt = [](Vec2 point) { return Vec2i(glm::floor(glm::clamp(point / kCellSize, -1e6f, 1e6f))); };
    const Rect bounds = shape.bounds();
    const Vec2i first = cellAt(bounds.min());
    return {first, glm::min(cellAt(bounds.max()), first + limit - 1)};
}

template <class Buckets, class Visit>
void forEachBucket(Buckets& buckets, const ColliderIndex::Cells& cells, const Visit& visit) {
    const unsigned across = std::size(buckets);
    for (int y = cells.first.y; y <= cells.last.y; ++y) {
        for (int x = cells.first.x; x <= cells.last.x; ++x) visit(buckets[y % across][x % across]);
    }
}

b2PolygonShape polygonOf(const Shape2D& box) {
    b2PolygonShape polygon;
    polygon.SetAsBox(box.halfSize.x, box.halfSize.y, {box.center.x, box.center.y}, box.degrees * kDegToRad);
    polygon.m_radius = 0;  // no skin: a box reaches exactly as far as its size says
    return polygon;
}

bool overlap(const Shape2D& a, const Shape2D& b) {
    if (!a.isBox && !b.isBox)
        return lengthSquared(a.center - b.center) <= (a.radius + b.radius) * (a.radius + b.radius);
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

}  // namespace

void ColliderIndex::add(Collider2D& collider) {
    collider.gameObject().changeMoveWatchers(+1);
    place(entries_.emplace(&collider.gameObject(), Entry{collider, ++lastSerial_})->second);
}

void ColliderIndex::remove(Collider2D& collider) {
    for (auto [at, end] = entries_.equal_range(&collider.gameObject()); at != end; ++at) {
        if (at->second.collider != &collider) continue;
        moveTo(at->second, {});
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
    entry.shape = entry.collider->worldShape();
    moveTo(entry, cellsOf(entry.shape, kBucketsAcross));
}

void ColliderIndex::moveTo(Entry& entry, const Cells& cells) {
    if (cells == entry.cells) return;
    forEachBucket(buckets_, entry.cells, [&](Entries& bucket) { std::erase(bucket, &entry); });
    entry.cells = cells;
    forEachBucket(buckets_, entry.cells, [&](Entries& bucket) { bucket.push_back(&entry); });
}

void ColliderIndex::query(const Shape2D& shape, LayerMask layers, Entries& found) const {
    found.clear();
    forEachBucket(buckets_, cellsOf(shape, kBucketsAcross), [&](const Entries& bucket) {
        for (const Entry* entry : bucket) {
            if (overlap(shape, entry->shape) && (layers & layerMask(entry->collider->gameObject().layer()))) {
                found.push_back(entry);
            }
        }
    });
    std::ranges::sort(found, {}, &Entry::serial);
    found.erase(std::ranges::unique(found).begin(), found.end());
}

}  // namespace engine
