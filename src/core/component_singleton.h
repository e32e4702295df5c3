// A second base for managers that are components. Unlike `Singleton`, the first one to wake stays the instance, it is
// told so through `Init`, and one that is made on demand ends with its scene.
#pragma once

#include <mutex>

#include "core/prelude.h"
#include "engine/scene/world.h"

namespace game {

template <class T>
class ComponentSingleton : public Component {
public:
    static Handle<T> instance() { return GetInstance(); }

    // There is one instance in a run: once that is destroyed, the answer tests false.
    static Handle<T> GetInstance() {
        const std::scoped_lock lock(s_lock_instance);
        const Slot& slot = global<Slot>();
        if (slot.s_Instance) return slot.s_Instance;
        Handle<T> found = world().findComponent<T>();
        if (!found) found = GameObject::create(std::string(typeName<T>()))->template add<T>();
        found->InitInstance();
        return slot.s_Instance;
    }

    // An object that has to be made survives scene changes.
    static Handle<GameObject> FindGameObjectOrCreate(const std::string& tname) {
        if (const Handle<GameObject> found = world().find(tname)) return found;
        const Handle<GameObject> made = GameObject::create(tname);
        made->keepAcrossScenes();
        return made;
    }

    void InitInstance() {
        Slot& slot = global<Slot>();
        if (!std::exchange(slot._instanceIsNull, false)) return;
        slot.s_Instance = static_cast<T*>(this);
        Init();
    }

    void awake() override { InitInstance(); }
    virtual void Init() {}
    virtual void OnRelease() {}

private:
    struct Slot {
        bool _instanceIsNull = true;
        Handle<T> s_Instance;
    };

    // Recursive, because `Init` may ask for the instance.
    static inline std::recursive_mutex s_lock_instance;
};

}  // namespace game
