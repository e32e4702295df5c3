/*
 * Keeps the shell's classes by name and carries its messages to game objects. post only queues a
 * message; deliver later takes the whole queue, looks up each receiver by name and sends it the
 * method and text.
 */
#include "engine/platform/bridge.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

// The defaults throw, so a shell's class overrides only what it offers.
NativeValue NativeObject::call(std::string_view method, const NativeArgs&) {
    fail("the shell's object has no method {}", method);
}

NativeValue NativeObject::field(std::string_view name) {
    fail("the shell's object has no field {}", name);
}

std::shared_ptr<NativeObject> NativeObject::construct(const NativeArgs&) {
    fail("the shell's class makes no objects");
}

std::shared_ptr<NativeObject> Bridge::findClass(std::string_view name) const {
    const auto found = classes_.find(name);
    if (found == classes_.end()) fail("the shell has no class {}", name);
    return found->second;
}

void Bridge::addClass(std::string name, std::shared_ptr<NativeObject> nativeClass) {
    // A second class under the same name replaces the first, though whoever already holds the
    // first keeps it alive.
    classes_[std::move(name)] = std::move(nativeClass);
}

void Bridge::post(std::string object, std::string method, std::string text) {
    queue_.push_back({std::move(object), std::move(method), std::move(text)});
}

void Bridge::deliver() {
    // What a receiver makes the shell post waits for the next frame.
    for (const Message& message : std::exchange(queue_, {})) {
        contain(message.method, [&message] {
            const Handle<GameObject> receiver = world().find(message.object);
            // A missing object and one whose send returns false end in the same warning.
            if (receiver && receiver->send(message.method, message.text)) return;
            logWarning("Nothing receives the shell's message {} to {}", message.method, message.object);
        });
    }
}

Bridge& bridge() {
    return global<Bridge>();
}

}  // namespace engine
