// An integer that lives on a key of the view-model bus, and tells that key's listeners of every change.
//
// Mind the arithmetic: every operator changes its DBInt operand (the left one of two) and gives back that same object.
// So `a + b` changes a, and `10 / a` divides a by 10.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/handle.h"

namespace game {

class DBInt : public engine::Trackable {
public:
    DBInt(int value, std::string emitKey);
    DBInt(const DBInt&) = delete;
    DBInt& operator=(const DBInt&) = delete;

    int Get() const { return value_; }
    // Emits the old value and the new, even when they are equal.
    void Set(int value);
    // Takes the getter and the setter off the bus.
    void Destroy();

    operator int() const { return value_; }
    explicit operator float() const { return static_cast<float>(value_); }
    bool Equals(const DBInt& other) const { return value_ == other.value_; }
    std::size_t hash() const;

    DBInt& operator+(int other) { return become(std::int64_t{value_} + other); }
    DBInt& operator-(int other) { return become(std::int64_t{value_} - other); }
    DBInt& operator*(int other) { return become(std::int64_t{value_} * other); }
    DBInt& operator/(int other);
    DBInt& operator-() { return *this * -1; }
    DBInt& operator++() { return *this + 1; }
    DBInt& operator--() { return *this - 1; }
    template <std::same_as<int> Int>
    friend DBInt& operator*(Int other, DBInt& value) {
        return value * other;
    }
    template <std::same_as<int> Int>
    friend DBInt& operator/(Int other, DBInt& value) {
        return value / other;
    }

private:
    // Wraps around at 32 bits.
    DBInt& become(std::int64_t value);

    int value_;
    std::string key_;
};

}  // namespace game
