// The enabled colliders, sorted into the cells of an endless grid, and sorted again only when they move. A query
// costs the same however many colliders lie elsewhere. Internal to engine/physics.
#pragma once

#include <cstddef>
#include <cstdint>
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
        // Null while the room is free.
        const GameObject* object = nullptr;
        // The next entry of the same object, or kNone.
        std::uint32_t nextOfObject = 0;
    };
    using Entries = std::vector<const Entry*>;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void refresh(const GameObject& object);
    void refreshMoved();

    // Fills `found` with what overlaps `shape`, oldest first. The finds are good until the index next changes.
    void query(const Shape2D& shape, LayerMask layers, Entries& found) const;
    // Every entry in use, in no particular order.
    template <class Visit>
    void forEachEntry(const Visit& visit) const {
        for (const Entry& entry : entries_) {
            if (entry.object) visit(entry);
        }
    }

private:
    // From an object to its first entry: open addressing with linear probing, at most half full.
    class ObjectTable {
    public:
        std::uint32_t find(const GameObject* object) const;
        void set(const GameObject* object, std::uint32_t first);
        void erase(const GameObject* object);

    private:
        struct Slot {
            const GameObject* object = nullptr;
            std::uint32_t first = kNone;
        };
        std::size_t home(const GameObject* object) const;
        void grow();

        std::vector<Slot> slots_;
        std::size_t used_ = 0;
    };

    void place(Entry& entry);
    void moveTo(std::uint32_t index, const Cells& cells);

    // Entries lie side by side, so that the frame's refresh and queries read few cache lines; a freed room is reused.
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeRooms_;
    ObjectTable firstOf_;
    // Cells far apart share a bucket, so the grid takes a fixed room.
    static constexpr int kBucketsAcross = 64;
    std::vector<std::uint32_t> buckets_[kBucketsAcross][kBucketsAcross];
    std::uint64_t lastSerial_ = 0;
};

}  // namespace engine
