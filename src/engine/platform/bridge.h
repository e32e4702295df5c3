// The bridge to the shell, the native program that hosts the game and owns login, videos and payment.
//
// The game calls the shell's classes and objects by name and gets a result at once. The shell answers
// in its own time with messages: the name of a game object, the name of a method, and one text.
// A message reaches `Component::receive` of that object's components.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace engine {

class NativeObject;
using NativeValue = std::variant<std::monostate, bool, int, std::string, std::shared_ptr<NativeObject>>;
using NativeArgs = std::vector<std::string>;

// One of the shell's objects, or one of its classes with the static methods and fields.
// Whatever it doesn't have throws.
class NativeObject {
public:
    virtual ~NativeObject() = default;
    virtual NativeValue call(std::string_view method, const NativeArgs& args = {});
    virtual NativeValue field(std::string_view name);
    // A new object of this class.
    virtual std::shared_ptr<NativeObject> construct(const NativeArgs& args);
};

// Throws when the shell gave something else.
template <class T>
T nativeCast(NativeValue value) {
    if (T* result = std::get_if<T>(&value)) return std::move(*result);
    fail("the shell's answer is no {}", typeName<T>());
}

class Bridge {
public:
    // The game's side.
    bool hasShell() const { return !classes_.empty(); }
    // Throws for a class that the shell doesn't have.
    std::shared_ptr<NativeObject> findClass(std::string_view name) const;

    // The shell's side.
    void addClass(std::string name, std::shared_ptr<NativeObject> nativeClass);
    // The message arrives once, at the top of a later frame, whatever the time scale.
    void post(std::string object, std::string method, std::string text);

    // Every frame calls it. A message that nothing receives is a warning.
    void deliver();

private:
    struct Message {
        std::string object;
        std::string method;
        std::string text;
    };

    std::map<std::string, std::shared_ptr<NativeObject>, std::less<>> classes_;
    std::vector<Message> queue_;
};

Bridge& bridge();

}  // namespace engine
