/*
 * Stores objects in one flat array, while each scene lists just its root objects by raw pointer.
 * Enabled components pass through enlist into the hook lists, which skip them until runStartHooks
 * has marked them started. Removal goes in stages: queued destructions run in destroyDoomed,
 * buried objects and components wait in the dead lists, and freeDead releases their memory. That
 * keeps pointers to them valid until then.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/cache.h"
#include "engine/base/error.h"

namespace engine {
namespace {

// Depth first, a parent before its children. An inactive object is skipped together with
// everything below it.
template <class Test>
GameObject* firstActive(const std::vector<GameObject*>& objects, const Test& test) {
    for (GameObject* object : objects) {
        if (!object->activeInHierarchy()) continue;
        if (test(*object)) return object;
        if (GameObject* found = firstActive(object->childList(), test)) return found;
    }
    return nullptr;
}

}  // namespace

// Left to themselves, members would go in reverse order of declaration, the dead lists and hook
// lists before objects_. This empties the world while they all still exist.
World::~World() {
    abandonAll();
}

Handle<Scene> World::addScene(std::string name) {
    Scene& scene = *scenes_.emplace_back(std::make_unique<Scene>(std::move(name)));
    if (!activeScene_) activeScene_ = scene;
    return scene;
}

void World::removeScene(Scene& scene) {
    const auto found = std::ranges::find(scenes_, &scene, &std::unique_ptr<Scene>::get);
    if (found == scenes_.end()) fail("the scene {} is not loaded", scene.name());
    // Out of the list, so lookups no longer find it, but alive until the function returns, because
    // the loop below still reads its roots_.
    const std::unique_ptr<Scene> removed = std::move(*found);
    scenes_.erase(found);
    // First, so that what the last hooks create doesn't land in the dying scene.
    if (activeScene_ == &scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();

    // Takes the front anew each time, since hooks may change the list. Each round must get that
    // root out of roots_, or the loop wouldn't end.
    while (!scene.roots_.empty()) {
        GameObject& root = *scene.roots_.front();
        // A root whose own last hook is removing the scene finishes its destruction afterwards, from elsewhere.
        if (root.destroying_) moveToScene(root, persistentScene_);
        root.destroyNow();
    }
}

Handle<Scene> World::sceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) fail("there is no scene {}; {} are loaded", index, sceneCount());
    return scenes_[index].get();
}

Handle<Scene> World::findScene(std::string_view name) const {
    const auto found =
        std::ranges::find(scenes_, name, [](const auto& scene) { return std::string_view(scene->name()); });
    return found == scenes_.end() ? nullptr : found->get();
}

void World::moveToScene(GameObject& object, Scene& scene) {
    object.setParent(nullptr, true);
    if (object.scene_ == &scene) return;
    object.unlink();
    object.link(nullptr, scene);
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> all;
    for (const auto& scene : scenes_) all.insert(all.end(), scene->roots_.begin(), scene->roots_.end());
    all.insert(all.end(), persistentScene_.roots_.begin(), persistentScene_.roots_.end());
    return all;
}

Handle<GameObject> World::find(std::string_view name) const {
    return firstActive(roots(), [name](const GameObject& object) { return object.name() == name; });
}

Handle<GameObject> World::findWithTag(std::string_view tag) const {
    return firstActive(roots(), [tag](const GameObject& object) { return object.tag() == tag; });
}

GameObject& World::allocate(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), ++lastInstanceId_));
    object->worldSlot_ = objects_.size();
    return *objects_.emplace_back(std::move(object));
}

// Swaps with the last object to avoid shifting the rest: burying B in A, B, C, D leaves A, D, C,
// and D's worldSlot_ becomes 1. The order of objects_ therefore means nothing.
void World::bury(GameObject& object) {
    const std::size_t slot = object.worldSlot_;
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->worldSlot_ = slot;
    deadObjects_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void World::enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    if (component.hasUpdate_) updates_.add(component);
    if (component.hasLateUpdate_) lateUpdates_.add(component);
}

void World::delist(Component& component) {
    updates_.remove(component);
    lateUpdates_.remove(component);
}

// The component must not be listed already, or its earlier entry would stay behind with no slot
// pointing to it. It starts awake.
void World::HookList::add(Component& component) {
    component.*slot = static_cast<std::uint32_t>(members.size());
    members.push_back(&component);
    asleep.push_back(false);
}

// Does nothing for an unlisted component, so delist needn't check which hooks it has.
void World::HookList::remove(Component& component) {
    if (component.*slot == Component::kUnlisted) return;
    members[std::exchange(component.*slot, Component::kUnlisted)] = nullptr;
    ++gaps;
}

void World::HookList::setAsleep(Component& component, bool sleeping) {
    if (component.*slot != Component::kUnlisted) asleep[component.*slot] = sleeping;
}

void World::HookList::run(void (Component::*hook)(), const char* hookName) {
    // With 10 slots, 6 gaps close up but 5 don't. This happens only before the pass, as moving
    // members during it would shift the indexes in use.
    if (gaps > members.size() / 2) {
        gaps = 0;
        std::uint32_t kept = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!members[i]) continue;
            // kept never runs ahead of i, so no unread member is overwritten and the order stays.
            if (kept != i) {
                members[kept] = members[i];
                asleep[kept] = asleep[i];
                members[kept]->*slot = kept;
            }
            ++kept;
        }
        members.resize(kept);
        asleep.resize(kept);
    }
    // Whatever is enabled during the pass waits for the next one. A hook reads its component first and then, mostly,
    // its object's place; they lie apart in memory. So a component is asked for some places on, and once it is here,
    // a few places before its turn, its object.
    constexpr std::size_t kLookAhead = 8;
    constexpr std::size_t kObjectLookAhead = 4;
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (i + kLookAhead < count && !asleep[i + kLookAhead]) prefetch(members[i + kLookAhead]);
        if (i + kObjectLookAhead < count && !asleep[i + kObjectLookAhead]) {
            if (const Component* soon = members[i + kObjectLookAhead]) soon->object_->prefetchPlace();
        }
        // asleep is tested first, so a sleeping component's own memory isn't touched. The slot is
        // read again at its turn because an earlier hook may have emptied it.
        if (!asleep[i] && members[i] && members[i]->started_) members[i]->runHook(hook, hookName);
    }
}

void World::runStartHooks() {
    // The size is read each round and entries go by index: a start hook may enlist more
    // components, which then start in this same call.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // A component enlisted twice starts once. One that isn't live is dropped with started_
        // still false, so enlist can add it again.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        component->runHook(&Component::start, "start");
    }
    unstarted_.clear();
}

void World::destroyDoomed() {
    while (!doomed_.empty()) {
        // Takes the batch out first, so a destruction that dooms more appends to a fresh list,
        // which the outer loop then runs.
        for (const Action<>& destruction : std::exchange(doomed_, {})) destruction();
    }
}

void World::freeDead() {
    std::exchange(deadComponents_, {}).clear();
    std::exchange(deadObjects_, {}).clear();
}

void World::abandonAll() {
    for (GameObject* root : roots()) root->bury();
    // The root lists hold raw pointers, so they are emptied before freeDead releases the objects.
    persistentScene_.roots_.clear();
    scenes_.clear();
    freeDead();
}

}  // namespace engine
