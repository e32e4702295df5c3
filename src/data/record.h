// A shared reference to a record of the player's data. Whoever holds one sees, and may change, the very record that
// the model stores. It may be empty, and using an empty one throws.
#pragma once

#include <memory>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace game {

template <class T>
class Record : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Record(std::shared_ptr<T> record) : std::shared_ptr<T>(std::move(record)) {}

    T* operator->() const {
        if (!*this) engine::fail("Used a {} that is not there", engine::typeName<T>());
        return this->get();
    }
    T& operator*() const { return *operator->(); }
};

template <class T>
Record<T> makeRecord(T value = {}) {
    return std::make_shared<T>(std::move(value));
}

}  // namespace game
