// A parameter that stands for a scene object, however the caller happens to hold it: the object, any of its components,
// or a handle to either. A dead or empty handle throws.
#pragma once

#include "core/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ObjectArg {
public:
    ObjectArg(GameObject& object) : object_(object) {}
    ObjectArg(const Component& component) : object_(component.gameObject()) {}
    ObjectArg(const Component* component) : ObjectArg(Handle<const Component>(component)) {}
    template <class T>
    ObjectArg(const Handle<T>& handle) : ObjectArg(*handle) {}

    GameObject& operator*() const { return object_; }
    GameObject* operator->() const { return &object_; }
    // Throws when the object has no rectangle.
    RectTransform& rect() const;

private:
    GameObject& object_;
};

}  // namespace game
