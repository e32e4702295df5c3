// Shared, read-only references to tables and their records. What they refer to stays valid for as long as anybody
// holds it, also after its table was unloaded or replaced.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/error.h"

namespace game {

// Tests false when there is nothing behind it. Using it then throws an error that says what was looked for.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<const T> value) : value_(std::move(value)) {}

    // The answer of a look-up that found nothing, such as missing("HeroConfig row 7").
    static Shared missing(std::string what) {
        Shared none;
        none.missing_ = std::move(what);
        return none;
    }

    explicit operator bool() const { return value_ != nullptr; }
    const T* get() const { return value_.get(); }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!value_) engine::fail("There is no {}", missing_.empty() ? "such table row" : missing_);
        return *value_;
    }
    bool operator==(const Shared& other) const { return value_ == other.value_; }

private:
    std::shared_ptr<const T> value_;
    std::string missing_;
};

template <class Record>
using Row = Shared<Record>;

}  // namespace game
