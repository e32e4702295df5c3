// The pieces of a recycling list: an entry's data, its model, and the component on the object that shows it.
#pragma once

#include <any>
#include <concepts>

#include "core/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// Whatever the list's owner keeps for an entry. Two are equal when they hold the same type and that says so.
class ListData {
public:
    ListData() = default;
    template <class T>
    requires(!std::same_as<T, ListData>) ListData(T value)
        : value_(std::move(value)), equal_([](const std::any& a, const std::any& b) {
              return std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
          }) {}

    template <class T>
    const T& as() const {
        const T* value = std::any_cast<T>(&value_);
        if (!value) fail("this list entry is no {}", typeName<T>());
        return *value;
    }

    bool operator==(const ListData& other) const {
        return value_.type() == other.value_.type() && (!equal_ || equal_(value_, other.value_));
    }

private:
    std::any value_;
    bool (*equal_)(const std::any&, const std::any&) = nullptr;
};

// One entry, whether or not it is in view.
struct ScrollListItemModel {
    ListData data;
    float height = 0;
    float width = 0;

    float& size(int axis) { return axis == 0 ? width : height; }
};

// On every object that a list has made.
class ScrollListItem : public Component {
public:
    float width() const { return size(0); }
    float height() const { return size(1); }
    void setWidth(float width) { setSize(0, width); }
    void setHeight(float height) { setSize(1, height); }
    float size(int axis) const;
    void setSize(int axis, float size);

    Handle<RectTransform> rectTransform;
    int index = -1;  // of the entry shown
    ListData data;

    void onAttached() override;
};

}  // namespace game
