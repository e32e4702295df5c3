// A component gives an object one behaviour. It overrides the hooks that it needs:
//
//   awake       once, inside the call that first makes its object active
//   onEnable    inside every call that makes it enabled on an active object
//   start       once, before its first update
//   update, lateUpdate   every frame while it is enabled on an active object, also at time scale 0
//   onDisable   inside the call that ends that, and on destruction
//   onDestroy   on destruction, if it ever woke
//
// An error that leaves a hook is logged, and the game goes on. Fields are set after construction and before `awake`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/scene/task.h"

namespace engine {

class Collider2D;
class Fields;
class GameObject;

class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Stays usable until the end of the frame in which it is destroyed.
    GameObject& gameObject() const { return *object_; }
    // The name of its class, as templates write it.
    std::string_view className() const { return className_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Between `onEnable` and `onDisable`.
    bool activeAndEnabled() const { return live_; }

    // Removes this component from its object at the end of the frame, or at once.
    void destroy();
    void destroyNow();

    // The routine stops when the object is deactivated or this component is destroyed; disabling the component alone
    // doesn't stop it. On an inactive object it doesn't start.
    Routine startRoutine(Task<> task);
    void stopRoutines();

    // Timed calls, in scaled seconds. They go on while the component is disabled, and end with it.
    void invoke(Action<> call, float delay);
    void invokeRepeating(Action<> call, float delay, float interval);
    // Without an argument these mean all of the component's timed calls.
    void cancelInvoke(const Action<>& call = nullptr);
    bool isInvoking(const Action<>& call = nullptr) const;

    // Declares the fields that a template may set: f("speed", speed). Call the base class's first.
    virtual void fields(Fields&) {}
    // A call by name, from a clip's event, a button in a template or the shell. Returns whether it knows the name.
    virtual bool receive(std::string_view /*message*/, const std::string& /*argument*/) { return false; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // These reach only components that are active and enabled.
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

    // For layout and for those who keep a copy of the object's state: these reach every component of the object, also
    // before it wakes and while it is inactive.
    virtual void onAttached() {}
    virtual void onParentChanged() {}
    virtual void onChildrenChanged() {}
    virtual void onLayerChanged() {}

protected:
    // An update that has nothing to do for now may say so: each frame then passes the component by in its place,
    // without reading it, until it wakes again or is enabled anew.
    void setUpdateAsleep(bool asleep);

private:
    friend class GameObject;
    friend class World;
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;

    // Runs whichever of awake, onEnable and onDisable is due. Hooks re-enter, so it decides from the present state.
    void runDueHooks();
    void runHook(void (Component::*hook)(), const char* hookName);
    void runLastHooks();

    GameObject* object_ = nullptr;
    bool started_ = false;
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool destroying_ = false;
    bool hasUpdate_ = false;
    bool hasLateUpdate_ = false;
    std::uint32_t updateSlot_ = kUnlisted;
    std::uint32_t lateUpdateSlot_ = kUnlisted;
    std::string_view className_;
    std::vector<Routine> routines_;
};

}  // namespace engine
