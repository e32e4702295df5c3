/*
 * Stores listeners per event and passes each send on to them. Removing and sending both find their
 * list through `listenersOf`, which tries the scene map before the global one. Argument types are
 * compared at run time by their `type_info`, since the typed layer above hands over only untyped
 * addresses. A send walks a copy of the list, while listeners with a dead owner are dropped from
 * the live one.
 */
#include "core/event_controller.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace game {

void EventMaps::Clear(eventType type) {
    if (type == eventType::global) _globalEventMap.clear();
    if (type == eventType::scene) _sceneEventMap.clear();
}

void EventMaps::add(int event, Listener listener, eventType type) {
    if (type != eventType::global && type != eventType::scene) fail("The bus has no map {}", static_cast<int>(type));
    std::vector<Listener>& listeners = (type == eventType::scene ? _sceneEventMap : _globalEventMap)[event];
    // The first listener fixes the argument types of the list; once the list is empty again, the
    // next one may bring others.
    if (listeners.empty() || *listeners.front().signature == *listener.signature) {
        listeners.push_back(std::move(listener));
    } else if (*listener.signature == typeid(Arguments<>)) {
        // A listener without arguments is only logged and left out, while any other mismatch
        // fails.
        logError("AddEvent == null, eventName is {}", nameOf_(event));
    } else {
        fail("The listeners of {} take other arguments", nameOf_(event));
    }
}

void EventMaps::remove(int event, const DelegateId& id, const std::type_info& signature) {
    std::vector<Listener>* listeners = listenersOf(event);
    if (!listeners || listeners->empty()) return;
    if (*listeners->front().signature != signature) fail("The listeners of {} take other arguments", nameOf_(event));
    const auto last = std::ranges::find(listeners->rbegin(), listeners->rend(), id, &Listener::id);
    // A reverse iterator's base lies one past its element, hence the step: in A, B, A the match at
    // index 2 has base 3, and the next one's base is 2.
    if (last != listeners->rend()) listeners->erase(std::next(last).base());
}

void EventMaps::publish(int event, const Send& send) {
    const std::vector<Listener>* listeners = listenersOf(event);
    if (!listeners) return;
    for (const Listener& listener : std::vector(*listeners)) {
        if (listener.id.owner.ended()) {
            dropDead(event, listener.id);
        } else if (*listener.signature == *send.signature) {
            listener.call(listener.action.get(), send.arguments);
        } else if (send.box && *listener.signature == typeid(Arguments<std::any>)) {
            // The listener expects a std::any, so the argument is boxed and passed as a list of
            // one address.
            const std::any boxed = send.box(send.arguments[0]);
            const void* const address = &boxed;
            listener.call(listener.action.get(), &address);
        }
    }
}

// Looks the list up afresh, because earlier listeners of this send may have changed it.
void EventMaps::dropDead(int event, const DelegateId& id) {
    if (std::vector<Listener>* listeners = listenersOf(event)) {
        // Drops all subscriptions with this id at once; a second one in the sender's copy then
        // finds nothing to erase and only warns again.
        std::erase_if(*listeners, [&](const Listener& listener) { return listener.id == id; });
    }
    logWarning("gateList[i].Target == null, eventName is {}", nameOf_(event));
}

std::vector<EventMaps::Listener>* EventMaps::listenersOf(int event) {
    for (auto* map : {&_sceneEventMap, &_globalEventMap}) {
        if (const auto found = map->find(event); found != map->end()) return &found->second;
    }
    return nullptr;
}

}  // namespace game
