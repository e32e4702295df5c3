// Base of the managers that are components: `class TimeThread : public Singleton<TimeThread>`. The first use of
// `Instance()` finds the manager in the scenes, or makes it on an object that survives scene changes.
#pragma once

#include "core/prelude.h"
#include "engine/scene/world.h"

namespace game {

// The parts of `Singleton` that don't depend on the manager's type.
namespace singleton {
void reportFound(const Component& first, std::size_t count);
void keep(GameObject& holder, std::string_view type);
}  // namespace singleton

template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (!_instance()) findOrCreate();
        return *_instance();
    }

    // Neither searches nor creates.
    static Handle<T> InstanceNotInit() { return _instance(); }

    // A manager that wakes later takes the place of an earlier one. An override calls this too.
    void awake() override { _instance() = static_cast<T*>(this); }

private:
    struct Slot {
        Handle<T> instance;
    };

    static Handle<T>& _instance() { return global<Slot>().instance; }

    static void findOrCreate() {
        const std::vector<Handle<T>> found = world().findComponents<T>();
        if (!found.empty()) {
            _instance() = found.front();
            singleton::reportFound(*found.front(), found.size());
            return;
        }
        const Handle<GameObject> holder = GameObject::create("");
        _instance() = holder->add<T>();
        singleton::keep(*holder, typeName<T>());
    }
};

}  // namespace game
