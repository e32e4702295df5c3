// Picking from lists, and walking them. Whatever takes an element throws for an empty list or a bad index, unless it
// says otherwise.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace game::ListExtend {

namespace detail {

int countOf(const auto& list) {
    return static_cast<int>(list.size());
}

int checked(const auto& list, int index) {
    if (index < 0 || index >= countOf(list)) engine::fail("Index {} is outside a list of {}", index, list.size());
    return index;
}

int randomIndex(const auto& list) {
    return checked(list, engine::randomRange(0, countOf(list)));
}

// Passes the index too if the function takes it.
decltype(auto) callAt(auto& function, auto& list, int index) {
    auto&& element = list[checked(list, index)];
    if constexpr (std::is_invocable_v<decltype(function), int, decltype(element)>)
        return function(index, element);
    else
        return function(element);
}

}  // namespace detail

auto Random(const auto& self) {
    return self[detail::randomIndex(self)];
}

// An index by weight; 0 for an empty list. The first element counts as one heavier than it is and the last as one
// lighter, so weights of 1 and 1 always give 0.
template <class List, class Selector = std::identity>
int Weight(const List& self, Selector selector = {}) {
    int sum = 0;
    for (const auto& element : self) sum += std::invoke(selector, element);
    const int draw = engine::randomRange(0, sum);
    int total = 0;
    for (int index = 0; index < detail::countOf(self); ++index) {
        total += std::invoke(selector, self[index]);
        if (total >= draw) return index;
    }
    return 0;
}

void Shuffle(auto& list) {
    for (int count = detail::countOf(list); count > 1; --count) {
        std::swap(list[count - 1], list[engine::randomRange(0, count)]);
    }
}

// `target` is a copy, so it may be the list itself.
template <class T>
void RemoveContains(std::vector<T>& self, std::vector<T> target) {
    std::erase_if(self, [&](const T& item) { return std::ranges::find(target, item) != target.end(); });
}

template <class T>
void AddUnique(std::vector<T>& self, const std::type_identity_t<T>& value) {
    if (std::ranges::find(self, value) == self.end()) self.push_back(value);
}

int Counts(const auto& self, auto condition) {
    return static_cast<int>(std::ranges::count_if(self, condition));
}

// These two give the default value for an empty list.
template <class List>
typename List::value_type First(const List& self) {
    return self.empty() ? typename List::value_type() : self.front();
}
template <class List>
typename List::value_type Last(const List& self) {
    return self.empty() ? typename List::value_type() : self.back();
}

// These two only warn of a bad index.
template <class List>
std::optional<typename List::value_type> TryGet(const List& self, int index) {
    if (index >= 0 && index < detail::countOf(self)) return self[index];
    engine::logWarning("list out of bound!!! count:{0} index:{1}", self.size(), index);
    return std::nullopt;
}
template <class List>
typename List::value_type Get(const List& self, int index, typename List::value_type defaultValue = {}) {
    return TryGet(self, index).value_or(std::move(defaultValue));
}

// -1 is the last element.
template <class T>
T Pop(std::vector<T>& self, int index = -1) {
    const auto position = self.begin() + detail::checked(self, index == -1 ? detail::countOf(self) - 1 : index);
    T element = std::move(*position);
    self.erase(position);
    return element;
}

template <class T>
T PopRandom(std::vector<T>& self) {
    return Pop(self, detail::randomIndex(self));
}

// The last element moves into the gap.
template <class T>
T PopRandomFast(std::vector<T>& self) {
    const int index = detail::randomIndex(self);
    std::swap(self[index], self.back());
    return Pop(self);
}

// The function takes the element, or the index and the element. If it returns a truth value, true ends the walk.
// Elements added on the way are not visited.
void ForEach(auto& list, auto function) {
    for (int index = 0, count = detail::countOf(list); index < count; ++index) {
        if constexpr (std::is_same_v<decltype(detail::callAt(function, list, index)), bool>) {
            if (detail::callAt(function, list, index)) return;
        } else {
            detail::callAt(function, list, index);
        }
    }
}

void ForEach(auto& list, auto condition, auto action) {
    for (int index = 0; index < detail::countOf(list); ++index) {
        if (condition()) detail::callAt(action, list, index);
    }
}

void ForEachReverse(auto& selfList, auto action) {
    for (int index = detail::countOf(selfList) - 1; index >= 0; --index) detail::callAt(action, selfList, index);
}

}  // namespace game::ListExtend

namespace game::Tools {

// The elements of the first list that the second lacks.
template <class T>
std::vector<T> RemoveList(std::vector<T> list1, std::vector<T> list2) {
    ListExtend::RemoveContains(list1, std::move(list2));
    return list1;
}

inline bool CompareArray(const std::vector<int>& bt1, const std::vector<int>& bt2) {
    return bt1 == bt2;
}

}  // namespace game::Tools
