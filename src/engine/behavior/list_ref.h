// A list as behaviour trees pass it around: copies refer to one and the same list, so a task can edit it in place or
// watch another's list grow. There is always a list behind it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/parse.h"
#include "engine/base/strings.h"

namespace engine {

template <class T>
class ListRef {
public:
    ListRef(std::vector<T> items = {}) : items_(std::make_shared<std::vector<T>>(std::move(items))) {}
    // No moves: they would leave a reference without a list.
    ListRef(const ListRef&) = default;
    ListRef& operator=(const ListRef&) = default;

    std::vector<T>& operator*() const { return *items_; }
    std::vector<T>* operator->() const { return items_.get(); }

private:
    std::shared_ptr<std::vector<T>> items_;
};

// A copy that shares nothing with the original.
template <class T>
T detached(const T& value) {
    return value;
}
template <class T>
ListRef<T> detached(const ListRef<T>& list) {
    return ListRef<T>(*list);
}

// Entries between commas.
template <TextReadable T>
void fromText(std::string_view text, ListRef<T>& list) {
    list = ListRef<T>();
    if (isBlank(text)) return;
    for (const auto& piece : split(text, ",")) fromText(trim(piece), list->emplace_back());
}

}  // namespace engine
