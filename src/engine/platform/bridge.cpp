#include "engine/platform/bridge.h"

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace engine {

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

void Bridge::listen(std::string object, std::string method, Action<const std::string&> handler) {
    receivers_[{std::move(object), std::move(method)}] = std::move(handler);
}

void Bridge::addClass(std::string name, std::shared_ptr<NativeObject> nativeClass) {
    classes_[std::move(name)] = std::move(nativeClass);
}

void Bridge::post(std::string object, std::string method, std::string text) {
    queue_.push_back({{std::move(object), std::move(method)}, std::move(text)});
}

void Bridge::deliver() {
    // What a receiver makes the shell post waits for the next frame.
    for (const auto& [address, text] : std::exchange(queue_, {})) {
        const auto receiver = receivers_[address];
        if (receiver.alive()) {
            contain(address.second, [&] { receiver(text); });
        } else {
            logWarning("Nothing receives the shell's message {} to {}", address.second, address.first);
        }
    }
}

Bridge& bridge() {
    return global<Bridge>();
}

}  // namespace engine
