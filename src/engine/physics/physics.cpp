/*
 * Answers which colliders overlap a shape, and tells components when contacts with triggers end
 * and begin. Each query goes through freshIndex, which brings moved colliders up to date first, so
 * callers needn't refresh anything. For contacts, updateTriggerContacts keeps the last step's list
 * in global state, has findContacts build the new one, and compares the two in both directions.
 * Serials identify a pair and fix its place, so both lists must stay sorted by them.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <iterator>

#include "engine/base/log.h"
#include "engine/physics/collider_index.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Entry = ColliderIndex::Entry;

struct Contact {
    std::pair<std::uint64_t, std::uint64_t> serials;
    Handle<Collider2D> older;
    Handle<Collider2D> newer;
};

struct Contacts {
    std::vector<Contact> sorted;
};

struct QueryScratch {
    ColliderIndex::Entries found;
};

const ColliderIndex& freshIndex() {
    ColliderIndex& index = global<ColliderIndex>();
    index.refreshMoved();
    return index;
}

Colliders overlapShape(const Shape2D& shape, LayerMask layers) {
    ColliderIndex::Entries found;
    freshIndex().query(shape, layers, found);

    Colliders colliders;
    colliders.reserve(found.size());
    for (const Entry* entry : found) colliders.push_back(entry->collider);
    return colliders;
}

// At least one party must be a trigger. Its contactMask decides whether the other is found, so a
// pair of triggers counts when either mask lets it in.
std::vector<Contact> findContacts() {
    const ColliderIndex& index = freshIndex();
    std::vector<Contact> contacts;
    ColliderIndex::Entries touching;
    index.forEachEntry([&](const Entry& trigger) {
        if (!trigger.collider->isTrigger) return;
        index.query(trigger.shape, trigger.collider->contactMask, touching);
        for (const Entry* other : touching) {
            if (other->object == trigger.object) continue;
            // The lower serial goes first, so serials 3 and 7 give the key {3, 7} whichever of the
            // two is the trigger.
            const Entry& older = trigger.serial < other->serial ? trigger : *other;
            const Entry& newer = trigger.serial < other->serial ? *other : trigger;
            contacts.push_back({{older.serial, newer.serial}, older.collider, newer.collider});
        }
    });
    // Two triggers each find the other.
    std::ranges::sort(contacts, {}, &Contact::serials);
    contacts.erase(std::ranges::unique(contacts, {}, &Contact::serials).begin(), contacts.end());
    return contacts;
}

// Both lists must be sorted by serials, and the result then is too.
std::vector<Contact> without(const std::vector<Contact>& contacts, const std::vector<Contact>& others) {
    std::vector<Contact> rest;
    std::ranges::set_difference(contacts, others, std::back_inserter(rest), {}, &Contact::serials, &Contact::serials);
    return rest;
}

bool enabled(const Handle<Collider2D>& collider) {
    return collider && collider->activeAndEnabled();
}

// Both colliders are tested again before each listener, since an earlier hook may have disabled or
// destroyed them. The other one need only exist, so an exit can still name a collider that was
// just disabled.
void tell(const Handle<Collider2D>& own, void (Component::*hook)(Collider2D&), const Handle<Collider2D>& other) {
    if (!own) return;
    for (const Handle<Component>& listener : own->gameObject().getAll<Component>()) {
        if (!enabled(own) || !other) return;
        if (!listener || !listener->activeAndEnabled()) continue;
        contain(listener->className(), [&] { (listener.get()->*hook)(*other); });
    }
}

}  // namespace

Colliders overlapCircle(Vec2 center, float radius, LayerMask layers) {
    return overlapShape(Shape2D::circle(center, radius), layers);
}

Colliders overlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
    return overlapShape(Shape2D::box(center, size, degrees), layers);
}

int overlapInto(const Shape2D& shape, LayerMask layers, std::span<Handle<Collider2D>> slots) {
    ColliderIndex::Entries& found = global<QueryScratch>().found;
    freshIndex().query(shape, layers, found);
    // With 10 finds and 4 slots the first 4 are given; slots past the count keep what they held.
    const std::size_t count = std::min(found.size(), slots.size());
    for (std::size_t i = 0; i < count; ++i) slots[i] = found[i]->collider;
    return static_cast<int>(count);
}

Colliders overlapPoint(Vec2 point, LayerMask layers) {
    // A point has no area and would find nothing, so a tiny circle stands in for it.
    Colliders found = overlapCircle(point, 1e-6f, layers);
    // The stable sort keeps the enabling order among colliders of equal z.
    std::ranges::stable_sort(found, {}, [](const auto& collider) { return collider->gameObject().position().z; });
    return found;
}

void updateTriggerContacts() {
    std::vector<Contact>& contacts = global<Contacts>().sorted;
    const std::vector<Contact> before = std::exchange(contacts, findContacts());
    for (const Contact& ended : without(before, contacts)) {
        tell(ended.older, &Component::onTriggerExit, ended.newer);
        tell(ended.newer, &Component::onTriggerExit, ended.older);
    }
    for (const Contact& begun : without(contacts, before)) {
        // A hook may put either party back into its pool, as when a bullet is spent on its first enemy.
        if (!enabled(begun.older) || !enabled(begun.newer)) continue;
        tell(begun.older, &Component::onTriggerEnter, begun.newer);
        tell(begun.newer, &Component::onTriggerEnter, begun.older);
    }
}

}  // namespace engine
