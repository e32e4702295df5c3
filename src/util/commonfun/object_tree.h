// Making, placing and finding scene objects. The searches include inactive objects, and never the one they start from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/object_arg.h"

namespace game::Commonfun {

using ObjectList = std::vector<Handle<GameObject>>;

// -- Making. Under a parent ("praent") the new object has no offset and no scale of its own.

// Keeps its rotation. engine/assets/object_copy.h says what a copy has.
Handle<GameObject> CloneGameObject(const Handle<GameObject>& g, const Handle<GameObject>& praent);
// Copies the component's object. Under a parent it is unturned too.
template <std::derived_from<Component> T>
Handle<T> CloneGameObject(const Handle<T>& t, const Handle<GameObject>& praent) {
    const Handle<GameObject> copy = CloneGameObject(Handle(&t->gameObject()), praent);
    if (praent) copy->setLocalEulerAngles(Vec3(0));
    return copy->template get<T>();
}
Handle<GameObject> CreateGameObject(std::string name, const Handle<GameObject>& praent);

// -- Placing. Without their objects these do nothing.

void Static_InitParent(const Handle<GameObject>& target, const Handle<GameObject>& parent, Vec3 postion, Vec3 euler,
                       Vec3 scale);
// Puts `t1` on the ground below `t2`.
void SetPosition(const Handle<GameObject>& t1, const Handle<GameObject>& t2);

// Pushes ("Froce") a body along the player's own forward and up. The engine has no dynamics, so a body is any component
// that moves itself and has an `addImpulse`.
template <class Body>
void RigidbodyAddFroce(const Handle<Body>& body, ObjectArg player, float forward, float up) {
    if (!body) return;
    body->addImpulse(player->transformDirection({0, 0, 1}) * forward);
    body->addImpulse(player->up() * up);
}

// -- Finding

// All descendants, each followed by its own; and the children alone.
ObjectList GetChildFormList(ObjectArg target);
ObjectList GetChildFormList1(ObjectArg target);
Handle<GameObject> Find(ObjectArg target, std::string_view name);

// The first T of each object that has one.
template <class T>
std::vector<Handle<T>> componentsOf(const ObjectList& objects) {
    std::vector<Handle<T>> found;
    for (const Handle<GameObject>& object : objects) {
        if (const Handle<T> component = object->get<T>()) found.push_back(component);
    }
    return found;
}

template <class T>
std::vector<Handle<T>> GetComponentsInChildren(ObjectArg target) {
    return componentsOf<T>(GetChildFormList(target));
}

template <class T>
std::vector<Handle<T>> GetComponentsInChildrenDeep1(ObjectArg target) {
    return componentsOf<T>(GetChildFormList1(target));
}

template <class T>
Handle<T> GetComponentInChildren(ObjectArg target) {
    const std::vector<Handle<T>> found = GetComponentsInChildren<T>(target);
    return found.empty() ? nullptr : found.front();
}

// The T of the object named `id`, sought below `go`, then below its parent, and so on.
template <class T>
Handle<T> GetComponentsByName(ObjectArg go, std::string_view id) {
    for (GameObject* scope = &*go; scope; scope = scope->parentPointer()) {
        if (const Handle<GameObject> found = Find(*scope, id)) return found->get<T>();
    }
    return nullptr;
}

}  // namespace game::Commonfun
