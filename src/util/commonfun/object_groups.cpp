/*
 * Switches or destroys the objects of a list. The functions that show by position hand a rule on
 * the index to one shared loop, which applies it to each object present. For bars, progress from 0
 * to 1 is compared with the borders of equal segments, one for each place in the list.
 */
#include "util/commonfun/object_groups.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace game::Commonfun {
namespace {

void showWhere(const ObjectList& list, const std::function<bool(int)>& isShown) {
    for (int i = 0; i < std::ssize(list); ++i) {
        // A missing object still keeps its index, so the others don't move up in a bar.
        if (list[i]) list[i]->setActive(isShown(i));
    }
}

float segmentStart(const ObjectList& list, int index) {
    return static_cast<float>(index) / static_cast<float>(list.size());
}

}  // namespace

void SetActive3(bool isActive, const ObjectList& list) {
    showWhere(list, [&](int) { return isActive; });
}

void HideScenesGameObject(std::string_view itemName) {
    SetActive(false, world().find(itemName));
}

void ShowItem(const ObjectList& list, int index) {
    // An index outside the list, such as -1, hides them all.
    showWhere(list, [&](int i) { return i == index; });
}

void SetObjcetProgressIndex(const ObjectList& list, int index) {
    showWhere(list, [&](int i) { return i < index; });
}

void SetObjcetProgress(const ObjectList& list, float progress) {
    // A segment is full once progress reaches the start of the next. With four objects, 0.6 shows
    // the first two, whose ends are 0.25 and 0.5.
    showWhere(list, [&](int i) { return clamp01(progress) >= segmentStart(list, i + 1); });
}

void SetObjcetProgress2(const ObjectList& list, float progress) {
    // With four objects, 0.6 shows just the last, which starts at 0.75. The third, partly filled,
    // is shown by neither this nor `SetObjcetProgress`.
    showWhere(list, [&](int i) { return clamp01(progress) <= segmentStart(list, i); });
}

void Destroy(const Handle<GameObject>& object) {
    if (object) object->destroy();
}

void DestroyChild(ObjectArg object) {
    std::ranges::for_each(object->children(), Destroy);
}

void DestroyList(ObjectList& list) {
    // The list is already empty when the first object is destroyed; the handles live on in the
    // temporary until the loop ends.
    std::ranges::for_each(std::exchange(list, {}), Destroy);
}

}  // namespace game::Commonfun
