// Combining and calling callbacks.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace game::Commonfun {

// A delegate doesn't know its method's name, so it is given beside it.
struct NamedAction {
    std::string method;
    Action<> call;
};

// Several callbacks as one.
struct CombinedAction {
    std::vector<NamedAction> parts;

    void operator()() const {
        for (const NamedAction& part : std::vector(parts)) part.call();
    }
};

// Unless a method called `name` is in it already, whatever its target.
inline void AddAction(NamedAction fun, std::string_view name, CombinedAction& action) {
    if (std::ranges::find(action.parts, name, &NamedAction::method) == action.parts.end()) {
        action.parts.push_back(std::move(fun));
    }
}

// Removes its last entry, if it has one.
inline void RemoveAction(const Action<>& fun, CombinedAction& action) {
    const auto found = std::ranges::find(action.parts.rbegin(), action.parts.rend(), fun, &NamedAction::call);
    if (found != action.parts.rend()) action.parts.erase(std::next(found).base());
}

// An empty one does nothing.
inline void InvokeVoidDelegate(const Action<>& func) {
    func();
}

inline void InvokeAction(bool isbool, const Action<>& fun1, const Action<>& fun2) {
    (isbool ? fun1 : fun2)();
}

}  // namespace game::Commonfun
