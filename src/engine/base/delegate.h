// Callbacks. A delegate compares by target and method, so it can be found again in a list or serve as a key; every
// closure is distinct, though its copies are equal. It knows when its target has died.
//
//   Action<int> a{this, &Bar::setLevel};      a method
//   Action<> b{this, [this] { hide(); }};     a closure that dies with `this`
//   Action<> c = [] { logInfo("done"); };     a closure that lives for ever
//
// Calling an empty or dead `Action` does nothing; a delegate with a result throws instead.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

// What makes two delegates the same, whatever their signatures.
struct DelegateId {
    const void* target = nullptr;
    std::array<std::size_t, 2> method{};
    Life owner;

    bool operator==(const DelegateId&) const = default;
    std::size_t hash() const { return std::hash<const void*>()(target) * 31 + method[0]; }
};

namespace detail {
[[noreturn]] void failBadDelegate();
}

template <class Signature>
class Delegate;

template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A closure or a free function.
    template <class F>
    requires(!std::same_as<std::decay_t<F>, Delegate> && std::is_invocable_r_v<Result, std::decay_t<F>&, Args...>)
        Delegate(F&& function) {
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored>) {
            const Stored pointer = function;
            std::memcpy(id_.method.data(), &pointer, sizeof pointer);
            call_ = [](const Delegate& self, Args... args) {
                return static_cast<Result>(self.method<Stored>()(std::forward<Args>(args)...));
            };
        } else {
            closure_ = std::shared_ptr<void>(
                static_cast<void*>(new Stored(std::forward<F>(function))),
                +[](void* closure) { delete static_cast<Stored*>(closure); });
            id_.target = closure_.get();
            call_ = [](const Delegate& self, Args... args) {
                const std::shared_ptr<void> held = self.closure_;  // the closure may replace its own delegate
                return static_cast<Result>((*static_cast<Stored*>(held.get()))(std::forward<Args>(args)...));
            };
        }
    }

    // A closure that dies with its owner.
    template <class F>
    requires(!std::is_member_pointer_v<std::decay_t<F>> && std::is_invocable_r_v<Result, std::decay_t<F>&, Args...>)
        Delegate(const Trackable* owner, F&& function)
        : Delegate(std::forward<F>(function)) {
        id_.owner = owner->life();
    }

    // A method. A target that is not `Trackable` must outlive the delegate.
    template <class Target, class Class, class Function>
    requires std::is_invocable_r_v<Result, Function Class::*, Target*, Args...> Delegate(Target* target,
                                                                                         Function Class::*method) {
        static_assert(sizeof method <= sizeof id_.method);
        id_.target = static_cast<const Class*>(target);
        std::memcpy(id_.method.data(), &method, sizeof method);
        if constexpr (std::derived_from<Target, Trackable>) id_.owner = target->life();
        call_ = [](const Delegate& self, Args... args) {
            auto* object = static_cast<Class*>(const_cast<void*>(self.id_.target));
            return static_cast<Result>((object->*self.method<Function Class::*>())(std::forward<Args>(args)...));
        };
    }

    template <class Target, class F>
    Delegate(const Handle<Target>& target, F&& function) : Delegate(&*target, std::forward<F>(function)) {}

    Result operator()(Args... args) const {
        if (alive()) return call_(*this, std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<Result>) detail::failBadDelegate();
    }

    // True unless empty; the target may be dead.
    explicit operator bool() const { return call_ != nullptr; }
    bool alive() const { return call_ && !id_.owner.ended(); }
    const DelegateId& id() const { return id_; }
    bool operator==(const Delegate& other) const { return id_ == other.id_; }

private:
    template <class Method>
    Method method() const {
        Method pointer;
        std::memcpy(&pointer, id_.method.data(), sizeof pointer);
        return pointer;
    }

    DelegateId id_;
    std::shared_ptr<void> closure_;
    Result (*call_)(const Delegate&, Args...) = nullptr;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

// A list of listeners, called in the order of adding. A call walks a copy, so listeners may add, remove and re-enter.
// A listener's error goes to the caller.
template <class... Args>
class Event {
public:
    void add(Action<Args...> listener) {
        std::erase_if(listeners_, [](const auto& other) { return !other.alive(); });
        listeners_.push_back(std::move(listener));
    }
    template <class Target, class F>
    void add(Target&& target, F&& function) {
        add(Action<Args...>(target, std::forward<F>(function)));
    }

    // Removes the listener's last entry, if it has one.
    void remove(const Action<Args...>& listener) {
        const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
    }
    template <class Target, class Method>
    void remove(Target&& target, Method method) {
        remove(Action<Args...>(target, method));
    }

    // Makes this the only listener.
    template <class... Listener>
    void set(Listener&&... listener) {
        clear();
        add(std::forward<Listener>(listener)...);
    }

    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    const std::vector<Action<Args...>>& listeners() const { return listeners_; }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Action<Args...>> listeners_;
};

}  // namespace engine

template <>
struct std::hash<engine::DelegateId> {
    std::size_t operator()(const engine::DelegateId& id) const { return id.hash(); }
};

template <class Signature>
struct std::hash<engine::Delegate<Signature>> {
    std::size_t operator()(const engine::Delegate<Signature>& delegate) const { return delegate.id().hash(); }
};
