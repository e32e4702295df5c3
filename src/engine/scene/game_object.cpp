/*
 * Carries a game object from creation through waking and changes of activity to its destruction. A
 * change of activity first settles the flags of the subtree and gathers the components concerned,
 * and only then runs their hooks, so that no hook sees a half-changed tree. Destruction runs the
 * last hooks before the top is unlinked and the rest is buried with it. Hooks may add or destroy
 * things, so loops that run them walk a copied list or count by index.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(std::string name, int instanceId) : instanceId_(instanceId), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Handle<GameObject> GameObject::create(std::string name, Handle<GameObject> parent) {
    const Handle<GameObject> object = createDormant(std::move(name), std::move(parent));
    object->wake();
    return object;
}

Handle<GameObject> GameObject::createDormant(std::string name, Handle<GameObject> parent) {
    // An empty handle passes and makes a root; only one whose object has died is refused.
    if (parent.life().ended()) fail("can't create {} under an object that has been destroyed", name);
    GameObject& object = world().allocate(std::move(name));
    object.link(parent.get(), world().activeScene());
    return object;
}

void GameObject::wake() {
    // Clears this object's own flag alone: a child made by createDormant stays inactive until it
    // is woken too.
    dormant_ = false;
    refreshActivity();
}

void GameObject::wake(std::span<const Handle<GameObject>> objects) {
    ComponentList affected;
    // Any order gives the same flags: a child listed before its dormant parent changes nothing
    // yet, and is reached again when the parent spreads.
    for (const Handle<GameObject>& object : objects) {
        object->dormant_ = false;
        object->spreadActivity(affected);
    }
    runDueHooks(affected);
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) fail("{} can't be put on layer {}", path(), layer);
    if (std::exchange(layer_, layer) == layer) return;
    notify(&Component::onLayerChanged, "onLayerChanged");
}

void GameObject::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActivity();
}

void GameObject::refreshActivity() {
    ComponentList affected;
    spreadActivity(affected);
    runDueHooks(affected);
}

void GameObject::spreadActivity(ComponentList& affected) {
    const bool active = activeSelf_ && !dormant_ && !destroying_ && (!parent_ || parent_->activeInHierarchy_);
    // Below an object whose flag stays the same nothing can change either, so the walk ends here.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->stopRoutines();
        affected.push_back(component.get());
    }
    for (GameObject* child : children_) child->spreadActivity(affected);
}

void GameObject::runDueHooks(const ComponentList& affected) {
    // Whatever a hook destroys stays in memory until the end of the frame, so the list can't dangle.
    for (Component* component : affected) component->runDueHooks();
}

void GameObject::destroy() {
    world().atEndOfFrame({this, &GameObject::destroyNow});
}

void GameObject::destroyNow() {
    if (destroying_) return;
    runLastHooks();
    if (!alive()) return;  // one of the hooks destroyed an ancestor
    // Must come before bury: a root finds its list of siblings through scene(), which fails for a
    // dead object.
    unlink();
    bury();
}

void GameObject::runLastHooks() {
    destroying_ = true;
    refreshActivity();
    for (Component* component : componentSnapshot()) component->runLastHooks();
    for (GameObject* child : std::vector(children_)) {
        // An earlier hook may have moved the child to another parent; it is then left alone here.
        if (child->parent_ == this) child->runLastHooks();
    }
}

void GameObject::bury() {
    destroying_ = true;
    markDead();
    for (const auto& component : components_) {
        component->destroying_ = true;
        component->markDead();
        world().delist(*component);
    }
    for (GameObject* child : children_) child->bury();
    world().bury(*this);
}

void GameObject::attach(std::unique_ptr<Component> owned, std::string_view className, bool hasUpdate,
                        bool hasLateUpdate) {
    if (!alive()) fail("can't add a {} to {}, which has been destroyed", className, name_);
    Component& component = *components_.emplace_back(std::move(owned));
    component.object_ = this;
    component.className_ = className;
    component.hasUpdate_ = hasUpdate;
    component.hasLateUpdate_ = hasLateUpdate;
    component.runHook(&Component::onAttached, "onAttached");
    component.runDueHooks();
}

void GameObject::remove(Component& component) {
    const auto found = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    world().bury(std::move(*found));
    components_.erase(found);
}

GameObject::ComponentList GameObject::componentSnapshot() const {
    ComponentList snapshot;
    snapshot.reserve(components_.size());
    for (const auto& component : components_) snapshot.push_back(component.get());
    return snapshot;
}

void GameObject::notify(void (Component::*hook)(), const char* hookName) {
    // The size is read anew each time, so a component added by a hook gets the call too, and the
    // list may grow meanwhile.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->alive()) components_[i]->runHook(hook, hookName);
    }
}

bool GameObject::send(std::string_view message, const std::string& argument) {
    bool known = false;
    for (Component* component : componentSnapshot()) {
        if (!component->alive()) continue;
        // A component whose receive fails counts as one that knew the message, since known isn't
        // set on that path.
        if (!contain(message, [&] { known |= component->receive(message, argument); })) known = true;
    }
    return known;
}

}  // namespace engine
