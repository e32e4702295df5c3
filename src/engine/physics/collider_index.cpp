/*
 * Keeps an entry for each enabled collider and lists its index in every bucket of a wrapped grid
 * that its shape touches. The entries of one object form a chain that starts in firstOf_, so a
 * moved object finds its own quickly. An entry keeps its last stored shape until refresh or
 * refreshMoved places it again, and queries see that stored shape. A query gathers candidates from
 * the buckets, tests them exactly, then sorts them and drops repeats.
 */
#include "engine/physics/collider_index.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <algorithm>
#include <utility>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kCellSize = 2;

bool hasArea(const Shape2D& shape) {
    const float size = shape.isBox ? shape.halfSize.x * shape.halfSize.y : shape.radius;
    // Adding the numbers up lets one test catch an infinity or NaN in any of them.
    return size > 0 && std::isfinite(size + shape.center.x + shape.center.y + shape.degrees);
}

// At most `limit` cells across, since further ones would share buckets with the first.
ColliderIndex::Cells cellsOf(const Shape2D& shape, int limit) {
    if (!hasArea(shape)) return {};
    // Clamped first, since a float too large for an int has no defined conversion. Floor keeps
    // cells even across zero: x = -3 gives -1.5 and so cell -2.
    const auto cellAt = [](Vec2 point) { return Vec2i(glm::floor(glm::clamp(point / kCellSize, -1e6f, 1e6f))); };
    const Rect bounds = shape.bounds();
    const Vec2i first = cellAt(bounds.min());
    return {first, glm::min(cellAt(bounds.max()), first + limit - 1)};
}

template <class Buckets, class Visit>
void forEachBucket(Buckets& buckets, const ColliderIndex::Cells& cells, const Visit& visit) {
    // Unsigned on purpose: a negative cell then wraps to a valid bucket, as -1 % 64 gives 63. This
    // holds because the bucket count is a power of two. The default Cells end before they begin,
    // so nothing is visited.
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
    // Touching counts: radii 1 and 2 at distance 3 compare 9 with 9 and overlap.
    if (!a.isBox && !b.isBox)
        return lengthSquared(a.center - b.center) <= (a.radius + b.radius) * (a.radius + b.radius);
    if (!a.isBox) return overlap(b, a);
    if (!b.isBox) {
        // In the box's own axes the clamped point is the box's nearest one. With half sizes 2 by 1
        // and a circle at (3, 0), that is (2, 0), so a radius of 1 just touches. A centre inside
        // the box has distance 0.
        const Vec2 local = rotated(b.center - a.center, -a.degrees);
        return glm::distance(local, glm::clamp(local, -a.halfSize, a.halfSize)) <= b.radius;
    }
    const b2PolygonShape first = polygonOf(a);
    const b2PolygonShape second = polygonOf(b);
    // The polygons already carry world positions and angles.
    b2Transform unmoved;
    unmoved.SetIdentity();
    return b2TestOverlap(&first, 0, &second, 0, unmoved, unmoved);
}

}  // namespace

std::size_t ColliderIndex::ObjectTable::home(const GameObject* object) const {
    // Objects are far apart in memory; the low bits carry little.
    const auto bits = reinterpret_cast<std::uintptr_t>(object);
    // The mask needs a power of two, which grow keeps by doubling from 64. It also needs slots to
    // exist, so callers check for an empty table or grow it first.
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (slots_.size() - 1);
}

std::uint32_t ColliderIndex::ObjectTable::find(const GameObject* object) const {
    if (slots_.empty()) return kNone;
    // Ends because the table is at most half full, so a free slot always turns up.
    for (std::size_t at = home(object);; at = (at + 1) & (slots_.size() - 1)) {
        if (slots_[at].object == object) return slots_[at].first;
        if (!slots_[at].object) return kNone;
    }
}

void ColliderIndex::ObjectTable::set(const GameObject* object, std::uint32_t first) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    std::size_t at = home(object);
    while (slots_[at].object && slots_[at].object != object) at = (at + 1) & (slots_.size() - 1);
    if (!slots_[at].object) ++used_;
    slots_[at] = {object, first};
}

void ColliderIndex::ObjectTable::erase(const GameObject* object) {
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = home(object);
    while (slots_[hole].object != object) {
        if (!slots_[hole].object) return;
        hole = (hole + 1) & mask;
    }
    // Moves back whatever later slot would no longer be found past the hole.
    for (std::size_t at = (hole + 1) & mask; slots_[at].object; at = (at + 1) & mask) {
        const std::size_t wanted = home(slots_[at].object);
        // True when the slot's home is not between the hole and the slot. With the hole at 5 and a
        // slot at 7, home 4 gives 3 >= 2 and it moves back; home 6 gives 1 >= 2 and it stays.
        if (((at - wanted) & mask) >= ((at - hole) & mask)) {
            slots_[hole] = slots_[at];
            hole = at;
        }
    }
    slots_[hole] = {};
    --used_;
}

void ColliderIndex::ObjectTable::grow() {
    const std::size_t size = std::max<std::size_t>(64, slots_.size() * 2);
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    // set counts the objects again. It can't call grow in turn, as the new table is twice as
    // large.
    used_ = 0;
    for (const Slot& slot : old) {
        if (slot.object) set(slot.object, slot.first);
    }
}

void ColliderIndex::add(Collider2D& collider) {
    GameObject& object = collider.gameObject();
    object.changeMoveWatchers(+1);
    // Entries are linked by index, since growing the vector moves them in memory.
    std::uint32_t index;
    if (freeRooms_.empty()) {
        index = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    } else {
        index = freeRooms_.back();
        freeRooms_.pop_back();
    }
    entries_[index] = {.collider = collider, .serial = ++lastSerial_, .object = &object, .nextOfObject = kNone};
    // The newest last, as the object's colliders were enabled.
    const std::uint32_t first = firstOf_.find(&object);
    if (first == kNone) {
        firstOf_.set(&object, index);
    } else {
        std::uint32_t last = first;
        while (entries_[last].nextOfObject != kNone) last = entries_[last].nextOfObject;
        entries_[last].nextOfObject = index;
    }
    place(entries_[index]);
}

void ColliderIndex::remove(Collider2D& collider) {
    GameObject& object = collider.gameObject();
    std::uint32_t before = kNone;
    for (std::uint32_t at = firstOf_.find(&object); at != kNone; before = at, at = entries_[at].nextOfObject) {
        Entry& entry = entries_[at];
        if (entry.collider != &collider) continue;
        // Has to come before the entry is cleared, because its cells tell which buckets list it.
        // An index left behind would later point at whatever collider reuses the room.
        moveTo(at, {});
        if (before != kNone) {
            entries_[before].nextOfObject = entry.nextOfObject;
        } else if (entry.nextOfObject != kNone) {
            firstOf_.set(&object, entry.nextOfObject);
        } else {
            firstOf_.erase(&object);
        }
        entry = {};
        freeRooms_.push_back(at);
        object.changeMoveWatchers(-1);
        return;
    }
}

void ColliderIndex::refresh(const GameObject& object) {
    for (std::uint32_t at = firstOf_.find(&object); at != kNone; at = entries_[at].nextOfObject) place(entries_[at]);
}

void ColliderIndex::refreshMoved() {
    for (const Handle<GameObject>& object : world().takeMovedObjects()) {
        if (object) refresh(*object);
    }
}

void ColliderIndex::place(Entry& entry) {
    entry.shape = entry.collider->worldShape();
    // The index comes from the address, so the entry must be the one inside entries_ and not a
    // copy.
    moveTo(static_cast<std::uint32_t>(&entry - entries_.data()), cellsOf(entry.shape, kBucketsAcross));
}

void ColliderIndex::moveTo(std::uint32_t index, const Cells& cells) {
    Entry& entry = entries_[index];
    // A move within the same cells needs no work here: buckets hold just the index, and place has
    // already stored the new shape.
    if (cells == entry.cells) return;
    forEachBucket(buckets_, entry.cells, [&](std::vector<std::uint32_t>& bucket) { std::erase(bucket, index); });
    entry.cells = cells;
    forEachBucket(buckets_, entry.cells, [&](std::vector<std::uint32_t>& bucket) { bucket.push_back(index); });
}

void ColliderIndex::query(const Shape2D& shape, LayerMask layers, Entries& found) const {
    found.clear();
    forEachBucket(buckets_, cellsOf(shape, kBucketsAcross), [&](const std::vector<std::uint32_t>& bucket) {
        for (const std::uint32_t index : bucket) {
            const Entry& entry = entries_[index];
            // Sharing a bucket proves nothing, as cells 64 apart fall together, so the real shapes
            // decide.
            if (overlap(shape, entry.shape) && (layers & layerMask(entry.collider->gameObject().layer()))) {
                found.push_back(&entry);
            }
        }
    });
    // A collider in several buckets is found several times. Serials are unique, so sorting puts
    // its repeats side by side, which unique needs.
    std::ranges::sort(found, {}, &Entry::serial);
    found.erase(std::ranges::unique(found).begin(), found.end());
}

}  // namespace engine
