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

    int Get() const { return _value; }
    // Emits the old value and the new, even when they are equal.
    void Set(int value);
    // Takes the getter and the setter off the bus.
    void Destroy();

    operator int() const { return _value; }
    explicit operator float() const { return static_cast<float>(_value); }
    bool Equals(const DBInt& other) const { return _value == other._value; }
    std::size_t hash() const;

    DBInt& operator+(int other) { return become(std::int64_t{_value} + other); }
    DBInt& operator-(int other) { return become(std::int64_t{_value} - other); }
    DBInt& operator*(int other) { return become(std::int64_t{_value} * other); }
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

    int _value;
    std::string _key;
};

}  // namespace game
