// The world owns every object. It keeps the loaded scenes, side by side in the order of loading, and the objects that
// survive them, and it calls the components' per-frame hooks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/global.h"
#include "engine/scene/game_object.h"

namespace engine {

class Scene : public Trackable {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // A snapshot of its objects that have no parent.
    std::vector<Handle<GameObject>> roots() const { return {roots_.begin(), roots_.end()}; }
    const std::vector<GameObject*>& rootList() const { return roots_; }

private:
    friend class GameObject;
    friend class World;

    std::string name_;
    std::vector<GameObject*> roots_;
};

class World {
public:
    ~World();

    // -- Scenes

    // Adds an empty scene at the end of the list. The first one becomes the active scene.
    Handle<Scene> addScene(std::string name);
    // Destroys its objects at once. If it was the active scene, the first of the others takes over.
    void removeScene(Scene& scene);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Handle<Scene> sceneAt(int index) const;
    Handle<Scene> findScene(std::string_view name) const;
    // Where new objects without a parent go; the persistent scene while no other is loaded.
    Scene& activeScene() { return activeScene_ ? *activeScene_ : persistentScene_; }
    void setActiveScene(Scene& scene) { activeScene_ = scene; }
    // Holds the objects that survive scene changes. It is neither listed nor counted.
    Scene& persistentScene() { return persistentScene_; }
    // Makes the object a root of that scene.
    void moveToScene(GameObject& object, Scene& scene);

    // -- Searches, among active objects unless said otherwise

    // Of all scenes, the persistent one last; active or not.
    std::vector<GameObject*> roots() const;
    Handle<GameObject> find(std::string_view name) const;
    Handle<GameObject> findWithTag(std::string_view tag) const;

    template <class T>
    std::vector<Handle<T>> findComponents() const {
        std::vector<Handle<T>> found;
        for (const GameObject* root : roots()) {
            if (root->activeInHierarchy()) root->collectBelow(found, false);
        }
        return found;
    }

    template <class T>
    Handle<T> findComponent() const {
        for (const GameObject* root : roots()) {
            if (!root->activeInHierarchy()) continue;
            if (Handle<T> found = root->getInChildren<T>()) return found;
        }
        return nullptr;
    }

    // The living objects, active or not.
    int objectCount() const { return static_cast<int>(objects_.size()); }
    // The watched objects that have moved since the last call. Physics uses it to pay only for what moves.
    std::vector<Handle<GameObject>> takeMovedObjects() { return std::exchange(moved_, {}); }

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;

    // The components that want one per-frame hook, in the order in which they were enabled. Leaving only empties the
    // slot, so that components can come and go during a pass; the slots close up once half of them are empty, so that
    // a crowd that comes and goes doesn't write to every member in every frame. A member that is asleep keeps its slot
    // and is passed by.
    struct HookList {
        std::uint32_t Component::*slot;
        std::vector<Component*> members;
        std::vector<std::uint8_t> asleep;
        std::size_t gaps = 0;

        void add(Component& component);
        void remove(Component& component);
        void setAsleep(Component& component, bool sleeping);
        void run(void (Component::*hook)(), const char* hookName);
    };

    GameObject& allocate(std::string name);
    void enlist(Component& component);
    void delist(Component& component);
    void atEndOfFrame(Action<> destruction) { doomed_.push_back(std::move(destruction)); }
    void bury(GameObject& object);
    void bury(std::unique_ptr<Component> component) { deadComponents_.push_back(std::move(component)); }

    void runStartHooks();
    void runUpdates() { updates_.run(&Component::update, "update"); }
    void runLateUpdates() { lateUpdates_.run(&Component::lateUpdate, "lateUpdate"); }
    void destroyDoomed();
    void freeDead();
    // Frees every object without running a hook.
    void abandonAll();

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene persistentScene_{"persistent"};
    Handle<Scene> activeScene_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    int lastInstanceId_ = 0;
    std::vector<Handle<GameObject>> moved_;

    std::vector<Handle<Component>> unstarted_;
    HookList updates_{&Component::updateSlot_};
    HookList lateUpdates_{&Component::lateUpdateSlot_};

    std::vector<Action<>> doomed_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

inline World& world() {
    return global<World>();
}

}  // namespace engine
