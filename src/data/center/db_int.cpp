#include "data/center/db_int.h"

#include <utility>

#include "data/center/vm_manager.h"

namespace game {

DBInt::DBInt(int value, std::string emitKey) : value_(value), key_(std::move(emitKey)) {
    VMManager::On<int>(key_, {this, &DBInt::Get}, {this, &DBInt::Set});
}

void DBInt::Set(int value) {
    const int old = std::exchange(value_, value);
    VMManager::Emit(key_, old, value);
}

void DBInt::Destroy() {
    VMManager::Del(key_);
}

std::size_t DBInt::hash() const {
    return (key_.empty() ? 0 : std::hash<std::string>()(key_)) ^ (static_cast<std::size_t>(value_) * 397);
}

DBInt& DBInt::operator/(int other) {
    if (other == 0) engine::fail("The DBInt {} was divided by zero", key_);
    return become(std::int64_t{value_} / other);
}

DBInt& DBInt::become(std::int64_t value) {
    Set(static_cast<int>(value));
    return *this;
}

}  // namespace game
