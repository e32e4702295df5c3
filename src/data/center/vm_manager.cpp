/*
 * Carries values between displays and data that know only a shared key. One global bus holds the
 * listeners, getters and setters in separate maps, and each access puts the prefix before the key.
 * `emitValues` tells the listeners, while `Get` and `setValues` go to the key's one getter or
 * setter.
 */
#include "data/center/vm_manager.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

#include "core/prelude.h"

namespace game::VMManager {
namespace {

struct Bus {
    std::unordered_map<std::string, std::vector<Method>> methods;
    std::unordered_map<std::string, std::function<std::any()>> methods_get;
    std::unordered_map<std::string, Method> methods_set;
};

std::string prefixed(std::string_view key) {
    return std::string(EMIT_HEAD).append(key);
}

// A copy, because calling what was found may change the bus.
template <class T>
std::optional<T> copyOf(const std::unordered_map<std::string, T>& map, std::string_view key) {
    const auto found = map.find(prefixed(key));
    return found == map.end() ? std::nullopt : std::optional<T>(found->second);
}

}  // namespace

void Method::operator()(const Values& values) const {
    // `call_` indexes the values without a check of its own, so their number has to be right
    // before it runs.
    if (values.size() != parameterCount_) fail("A method of {} values was sent {}", parameterCount_, values.size());
    call_(values);
}

void AddMethod(std::string_view key, Method listener) {
    auto& listeners = global<Bus>().methods[prefixed(key)];
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(std::move(listener));
}

void DelMethod(std::string_view key, const Method& listener) {
    // An unknown key gets an empty list here, which the `Off` below removes again.
    auto& listeners = global<Bus>().methods[prefixed(key)];
    std::erase(listeners, listener);
    if (listeners.empty()) Off(key);
}

void Off(std::string_view key) {
    global<Bus>().methods.erase(prefixed(key));
}

void emitValues(std::string_view key, const Values& values) {
    // The copy settles who takes part: a listener added during the round waits for the next one.
    const auto listeners = copyOf(global<Bus>().methods, key);
    if (!listeners) return;
    for (const Method& listener : std::views::reverse(*listeners)) {
        // A listener of another parameter count is passed over, but one with the right count and a
        // wrong type throws, which ends the round.
        if (listener.parameterCount() == values.size()) listener(values);
    }
}

void SetMethod(std::string_view key, std::function<std::any()> getter, Method setter) {
    global<Bus>().methods_get.insert_or_assign(prefixed(key), std::move(getter));
    global<Bus>().methods_set.insert_or_assign(prefixed(key), std::move(setter));
}

void Del(std::string_view key) {
    global<Bus>().methods_get.erase(prefixed(key));
    global<Bus>().methods_set.erase(prefixed(key));
}

std::any Get(std::string_view key) {
    const auto getter = copyOf(global<Bus>().methods_get, key);
    return getter ? (*getter)() : std::any();
}

void setValues(std::string_view key, const Values& values) {
    // Without a setter nothing happens. With one, a wrong number of values throws, where
    // `emitValues` would skip it.
    if (const auto setter = copyOf(global<Bus>().methods_set, key)) (*setter)(values);
}

}  // namespace game::VMManager
