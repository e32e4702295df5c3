// Showing, hiding and destroying several objects at once. Missing ones are skipped, and destruction waits for the end
// of the frame.
#pragma once

#include <string_view>
#include <vector>

#include "util/commonfun/object_tree.h"

namespace game::Commonfun {

void SetActive3(bool isActive, const ObjectList& list);
void SetActive(bool isActive, const auto&... objects) {
    SetActive3(isActive, {objects...});
}
// An object is its own transform, so this is the same.
void SetActive2(bool isActive, const auto&... transforms) {
    SetActive(isActive, transforms...);
}
// Hides the visible object of that name, in whichever scene.
void HideScenesGameObject(std::string_view itemName);

// Shows only that one.
void ShowItem(const ObjectList& list, int index);
// For the segments ("Objcet") of a bar: shows the first `index`, those that are full, and those not yet begun.
void SetObjcetProgressIndex(const ObjectList& list, int index);
void SetObjcetProgress(const ObjectList& list, float progress);
void SetObjcetProgress2(const ObjectList& list, float progress);

void Destroy(const Handle<GameObject>& object);
void DestroyChild(ObjectArg object);
// Empties the list too.
void DestroyList(ObjectList& list);

// -- The objects of a list of components

template <class T>
void Destory(const std::vector<Handle<T>>& list) {
    for (const Handle<T>& component : list) {
        if (component) component->gameObject().destroy();
    }
}

template <class T>
void HideT(const std::vector<Handle<T>>& list) {
    for (const Handle<T>& component : list) {
        if (component) component->gameObject().setActive(false);
    }
}

// Hides them, and gives those that are left to be used again.
template <class T>
std::vector<Handle<T>> Recycle(std::vector<Handle<T>> list) {
    HideT(list);
    std::erase_if(list, [](const Handle<T>& component) { return !component; });
    return list;
}

}  // namespace game::Commonfun
