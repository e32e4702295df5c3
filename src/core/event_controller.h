// A publish-and-subscribe bus keyed by an enumeration. A send calls the event's listeners at once, in the order in
// which they subscribed, and walks a snapshot: whoever joins during a send waits for the next one, and whoever is
// removed during it is still called. A listener's error ends the send and goes to the sender.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/event_arguments.h"

namespace game {

// The two maps of listeners. The scene map is emptied at every scene change. While it has an entry for an event, even
// an empty one, that event's global listeners are not reached.
enum class eventType { global, scene };

// All of the bus that doesn't depend on types.
class EventMaps {
public:
    void Clear(eventType type);

protected:
    struct Listener {
        DelegateId id;
        const std::type_info* signature;
        std::shared_ptr<const void> action;
        void (*call)(const void* action, const void* const* arguments);
    };

    struct Send {
        const std::type_info* signature;
        const void* const* arguments;
        // Set when the send is one record or object, which a listener may take as a std::any.
        std::any (*box)(const void* argument);
    };

    explicit EventMaps(std::string_view (*nameOf)(int event)) : nameOf_(nameOf) {}

    void add(int event, Listener listener, eventType type);
    void remove(int event, const DelegateId& id, const std::type_info& signature);
    void publish(int event, const Send& send);
    std::vector<Listener>* listenersOf(int event);

private:
    void dropDead(int event, const DelegateId& id);

    std::string_view (*nameOf_)(int event);
    std::unordered_map<int, std::vector<Listener>> _globalEventMap;
    std::unordered_map<int, std::vector<Listener>> _sceneEventMap;
};

template <class Type>
class EventController : public EventMaps {
    template <class F>
    using EventFor = CheckedEvent<Type, typename bus::Parameters<F>::AsArguments>;
    template <class F>
    using ActionFor = typename bus::Parameters<F>::AsAction;

public:
    EventController() : EventMaps(&EventRules<Type>::name) {}

    // `function` is a method of `target`, or a closure that dies with it. Subscribing twice means being called twice.
    template <class Target, class F>
    requires(!std::is_same_v<F, eventType>) void AddEvent(EventFor<F> eventName, const Target& target, F function,
                                                          eventType type = eventType::scene) {
        add(eventName.number, listen(ActionFor<F>(target, std::move(function))), type);
    }
    template <class... P>
    void AddEvent(EventFor<Action<P...>> eventName, Action<P...> eventHandle, eventType type = eventType::scene) {
        add(eventName.number, listen(std::move(eventHandle)), type);
    }

    // Takes back the listener's latest subscription, if it has one.
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveEvent(EventFor<Method> eventName, const Target& target, Method method) {
        remove(eventName.number, ActionFor<Method>(target, method).id(),
               typeid(typename bus::Parameters<Method>::AsArguments));
    }
    template <class... P>
    void RemoveEvent(EventFor<Action<P...>> eventName, const Action<P...>& eventHandle) {
        remove(eventName.number, eventHandle.id(), typeid(Arguments<EventArgument<P>...>));
    }

    // The arguments are copied first, so a listener may change the sender's variables.
    template <class... A>
    void OnEvent(std::type_identity_t<CheckedEvent<Type, Arguments<EventArgument<A>...>>> eventName, A&&... arguments) {
        send(eventName.number, EventArgument<A>(std::forward<A>(arguments))...);
    }

    // Whether either map has an entry for the event; an entry outlasts its last listener.
    bool CheckEvent(Type eventName) { return listenersOf(static_cast<int>(eventName)) != nullptr; }

private:
    template <class... P>
    static Listener listen(Action<P...> action) {
        const auto call = [](const void* stored, const void* const* arguments) {
            unpack(*static_cast<const Action<P...>*>(stored), arguments, std::index_sequence_for<P...>());
        };
        return {action.id(), &typeid(Arguments<EventArgument<P>...>), std::make_shared<Action<P...>>(action), call};
    }

    template <class... P, std::size_t... Index>
    static void unpack(const Action<P...>& action, [[maybe_unused]] const void* const* arguments,
                       std::index_sequence<Index...>) {
        action(*static_cast<const EventArgument<P>*>(arguments[Index])...);
    }

    template <class... A>
    void send(int event, const A&... arguments) {
        const void* const addresses[] = {&arguments..., nullptr};
        Send sent{&typeid(Arguments<A...>), addresses, nullptr};
        if constexpr (sizeof...(A) == 1 && (std::is_class_v<A> && ...)) {
            sent.box = [](const void* argument) { return std::any(*static_cast<const A*>(argument)...); };
        }
        publish(event, sent);
    }
};

}  // namespace game
