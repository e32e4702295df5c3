// Lists used as sets: of flags, of objects, and under the keys of a map.
#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "util/list_extend.h"

namespace game::Commonfun {

// -- Flags

inline bool IsListFlag(const std::string& flag, const std::vector<std::string>& list) {
    return std::ranges::find(list, flag) != list.end();
}

inline void SetListFlag(const std::string& flag, std::vector<std::string>& list) {
    ListExtend::AddUnique(list, flag);
}

// Sets the flag, and tells whether it was set before.
inline bool IsSetListFlag(const std::string& flag, std::vector<std::string>& list) {
    const bool wasSet = IsListFlag(flag, list);
    SetListFlag(flag, list);
    return wasSet;
}

// -- Objects

// `obj` holds a `std::vector<std::any>` of at least that length.
inline bool IsObjectLength(const std::any& obj, int length) {
    const auto* list = std::any_cast<std::vector<std::any>>(&obj);
    return list && std::ssize(*list) >= length;
}

// For handles, pointers and whatever else may be empty.
bool IsTargetNotNull(const auto&... targets) {
    return (static_cast<bool>(targets) && ...);
}

// Neither twice nor dead.
template <class T>
void AddList(std::vector<Handle<T>>& list, const std::type_identity_t<Handle<T>>& item) {
    if (item) ListExtend::AddUnique(list, item);
}

// Adds the first list to the second.
template <class T>
void MergeList(const std::vector<Handle<T>>& list1, std::vector<Handle<T>>& list2) {
    for (const Handle<T>& item : list1) AddList(list2, item);
}

// A copy without the item ("Tiem"). An empty item stands for all that are dead.
template <class T>
std::vector<Handle<T>> RemoveListTiem(std::vector<Handle<T>> list, const std::type_identity_t<Handle<T>>& item) {
    std::erase_if(list, [&](const Handle<T>& element) { return element.get() == item.get(); });
    return list;
}

// -- Two lists

using Tools::RemoveList;

// They have an element in common.
template <class T>
bool IsContainsListList(const std::vector<T>& list1, const std::vector<T>& list2) {
    return std::ranges::find_first_of(list1, list2) != list1.end();
}

// The first holds all of the second.
template <class T>
bool IsContainsListList2(const std::vector<T>& list1, const std::vector<T>& list2) {
    return RemoveList(list2, list1).empty();
}

// -- Lists by key

template <class K, class T>
void AddDicList(const std::type_identity_t<K>& k, const std::type_identity_t<T>& t,
                OrderedMap<K, std::vector<T>>& dic) {
    ListExtend::AddUnique(dic[k], t);
}

// A list that becomes empty stays.
template <class K, class T>
void RemoveDicList(const std::type_identity_t<K>& k, const std::type_identity_t<T>& t,
                   OrderedMap<K, std::vector<T>>& dic) {
    std::vector<T>* list = dic.find(k);
    if (!list) return;
    if (const auto found = std::ranges::find(*list, t); found != list->end()) list->erase(found);
}

}  // namespace game::Commonfun
