// The enabled colliders, in a tree of bounding boxes that is brought up to date only for those that have moved.
// Internal to engine/physics.
#pragma once

#include <box2d/b2_dynamic_tree.h>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

class ColliderIndex {
public:
    struct Entry {
        Handle<Collider2D> collider;
        // Rises with every enabling, so a collider that comes back from a pool is a new party to contacts.
        std::uint64_t serial = 0;
        Shape2D shape;
        int proxy = b2_nullNode;  // none while the shape has no area
    };
    using Entries = std::vector<const Entry*>;

    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void refresh(const GameObject& object);
    void refreshMoved();

    // Appends what overlaps `shape`, in no particular order.
    void query(const Shape2D& shape, LayerMask layers, Entries& found) const;
    const std::unordered_multimap<const GameObject*, Entry>& entries() const { return entries_; }

private:
    void place(Entry& entry);

    std::unordered_multimap<const GameObject*, Entry> entries_;
    b2DynamicTree tree_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace engine
