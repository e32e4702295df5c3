/*
 * Creates and places scene objects and walks the tree below them. Cloning hands over to the
 * general placing function to reset the copy under its new parent. The search by name runs over
 * the flattened list of descendants, so the order of that list decides which of several matches is
 * returned.
 */
#include "util/commonfun/object_tree.h"

#include <algorithm>

#include "engine/assets/object_copy.h"

namespace game::Commonfun {

Handle<GameObject> CloneGameObject(const Handle<GameObject>& g, const Handle<GameObject>& praent) {
    // `g` is dereferenced unchecked, so it must exist; `praent` may be null, and then the copy's
    // placement is left as copied.
    const Handle<GameObject> copy = copyObject(*g, praent);
    // The copy was already made under `praent`, so no parent is passed here, and that leaves the
    // parent as it is.
    if (praent) Static_InitParent(copy, nullptr, Vec3(0), g->localEulerAngles(), Vec3(1));
    return copy;
}

Handle<GameObject> CreateGameObject(std::string name, const Handle<GameObject>& praent) {
    return GameObject::create(std::move(name), praent);
}

void Static_InitParent(const Handle<GameObject>& target, const Handle<GameObject>& parent, Vec3 postion, Vec3 euler,
                       Vec3 scale) {
    if (!target) return;
    // The parent comes first because the local values below are relative to it, and they must have
    // the last word.
    if (parent) target->setParent(parent);
    target->setLocalPosition(postion);
    target->setLocalScale(scale);
    target->setLocalEulerAngles(euler);
}

void SetPosition(const Handle<GameObject>& t1, const Handle<GameObject>& t2) {
    // With `t2` at (3, 5, -2), `t1` goes to (3, 0, -2).
    if (t1 && t2) t1->setPosition(Vec3(t2->position().x, 0, t2->position().z));
}

ObjectList GetChildFormList(ObjectArg target) {
    ObjectList descendants;
    for (const Handle<GameObject>& child : target->children()) {
        descendants.push_back(child);
        // Depth first: children A and B, where A has a child A1, give A, A1, B.
        std::ranges::move(GetChildFormList(child), std::back_inserter(descendants));
    }
    return descendants;
}

ObjectList GetChildFormList1(ObjectArg target) {
    return target->children();
}

Handle<GameObject> Find(ObjectArg target, std::string_view name) {
    const ObjectList descendants = GetChildFormList(target);
    // A match deep below an earlier child therefore wins over a later direct child.
    const auto found = std::ranges::find(descendants, name, &GameObject::name);
    return found == descendants.end() ? nullptr : *found;
}

}  // namespace game::Commonfun
