/*
 * Puts an integer's getter and setter on the bus under its key, and emits there whenever the value
 * is set.
 */
#include "data/center/db_int.h"

#include <utility>

#include "data/center/vm_manager.h"

namespace game {

DBInt::DBInt(int value, std::string emitKey) : _value(value), _key(std::move(emitKey)) {
    VMManager::On<int>(_key, {this, &DBInt::Get}, {this, &DBInt::Set});
}

void DBInt::Set(int value) {
    // Stored before the emit, so a listener that calls Get already sees the new value.
    const int old = std::exchange(_value, value);
    VMManager::Emit(_key, old, value);
}

void DBInt::Destroy() {
    VMManager::Del(_key);
}

std::size_t DBInt::hash() const {
    return (_key.empty() ? 0 : std::hash<std::string>()(_key)) ^ (static_cast<std::size_t>(_value) * 397);
}

DBInt& DBInt::operator/(int other) {
    if (other == 0) engine::fail("The DBInt {} was divided by zero", _key);
    // Divides in 64 bits, because the lowest int divided by -1 would overflow an int; become then
    // wraps it back to the lowest int.
    return become(std::int64_t{_value} / other);
}

DBInt& DBInt::become(std::int64_t value) {
    Set(static_cast<int>(value));
    return *this;
}

}  // namespace game
