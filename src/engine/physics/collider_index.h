// The enabled colliders, sorted into the cells of an endless grid, and sorted again only when they move. A query
// costs the same however many colliders lie elsewhere. Internal to engine/physics.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

class ColliderIndex {
public:
    // The cells that a shape touches; none for a shape without area.
    struct Cells {
        Vec2i first{0};
        Vec2i last{-1};

        bool operator==(const Cells&) const = default;
    };

    struct Entry {
        Handle<Collider2D> collider;
        // Rises with every enabling, so a collider that comes back from a pool is a new party to contacts.
        std::uint64_t serial = 0;
        Shape2D shape;
        Cells cells;
    };
    using Entries = std::vector<const Entry*>;

    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void refresh(const GameObject& object);
    void refreshMoved();

    // Fills `found` with what overlaps `shape`, oldest first.
    void query(const Shape2D& shape, LayerMask layers, Entries& found) const;
    const std::unordered_multimap<const GameObject*, Entry>& entries() const { return entries_; }

private:
    void place(Entry& entry);
    void moveTo(Entry& entry, const Cells& cells);

    std::unordered_multimap<const GameObject*, Entry> entries_;
    // Cells far apart share a bucket, so the grid takes a fixed room.
    static constexpr int kBucketsAcross = 64;
    Entries buckets_[kBucketsAcross][kBucketsAcross];
    std::uint64_t lastSerial_ = 0;
};

}  // namespace engine
