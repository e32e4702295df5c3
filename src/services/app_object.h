// For a service that the shell, or the game, reaches through one named object that lasts the whole run.
#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace game {

template <class T>
class AppObject {
public:
    // A second call leaves the first object in place: two of one name would share the shell's messages.
    static void create(std::string_view name) {
        Handle<T>& component = global<AppObject>().component_;
        if (component) return;
        const Handle<GameObject> object = GameObject::create(std::string(name));
        object->keepAcrossScenes();
        component = object->add<T>();
    }

    // Throws before `create`.
    static T& component() { return *global<AppObject>().component_; }

private:
    Handle<T> component_;
};

template <class T>
struct MessageHandler {
    std::string_view name;
    void (T::*method)(const std::string&);
};

// The body of a `Component::receive` that passes each message on to the method of its name.
template <class T>
bool dispatchMessage(T& receiver, std::string_view message, const std::string& argument,
                     std::initializer_list<MessageHandler<T>> handlers) {
    for (const auto& [name, method] : handlers) {
        if (name != message) continue;
        (receiver.*method)(argument);
        return true;
    }
    return false;
}

}  // namespace game
