// The view-model bus, which binds displayed values to data by key. Each key has its change listeners, one getter and
// one setter.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/error.h"

namespace game::VMManager {

// Every key is stored behind this prefix.
inline constexpr std::string_view EMIT_HEAD = "VM:";

using Values = std::vector<std::any>;

// A delegate of any signature, called with values whose types are only known at run time.
class Method {
public:
    template <class... Args>
    Method(engine::Action<Args...> action) : id_(action.id()), parameterCount_(sizeof...(Args)) {
        call_ = [action = std::move(action)](const Values& values) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                action(valueAs<std::decay_t<Args>>(values[Index])...);
            }
            (std::index_sequence_for<Args...>());
        };
    }

    std::size_t parameterCount() const { return parameterCount_; }
    // Throws unless the values fit the parameters.
    void operator()(const Values& values) const;
    bool operator==(const Method& other) const { return id_ == other.id_; }

private:
    template <class T>
    static const T& valueAs(const std::any& value) {
        const T* typed = std::any_cast<T>(&value);
        if (!typed)
            engine::fail("A view-model listener wants a {}, and was sent something else", engine::typeName<T>());
        return *typed;
    }

    engine::DelegateId id_;
    std::size_t parameterCount_;
    std::function<void(const Values&)> call_;
};

// A listener is listed once, however often it is added.
void AddMethod(std::string_view key, Method listener);
void DelMethod(std::string_view key, const Method& listener);
inline void On(std::string_view key, Method listener) {
    AddMethod(key, std::move(listener));
}
inline void Off(std::string_view key, const Method& listener) {
    DelMethod(key, listener);
}
void Off(std::string_view key);

// Calls the listeners that take this many values, the newest first.
void emitValues(std::string_view key, const Values& values);
template <class... Args>
void Emit(std::string_view key, const Args&... values) {
    emitValues(key, {std::any(values)...});
}

void SetMethod(std::string_view key, std::function<std::any()> getter, Method setter);
template <class T1>
void On(std::string_view key, engine::Delegate<T1()> getter, engine::Action<T1> setter) {
    SetMethod(
        key, [getter = std::move(getter)] { return getter.alive() ? std::any(getter()) : std::any(); },
        std::move(setter));
}
// Removes the getter and the setter.
void Del(std::string_view key);

// Empty without a getter.
std::any Get(std::string_view key);
// The default of T unless the getter gives a T.
template <class T>
T Get(std::string_view key) {
    const std::any value = Get(key);
    const T* typed = std::any_cast<T>(&value);
    return typed ? *typed : T();
}

void setValues(std::string_view key, const Values& values);
template <class... Args>
void Set(std::string_view key, const Args&... values) {
    setValues(key, {std::any(values)...});
}

}  // namespace game::VMManager
