// Access to the one object of a plain class, made on first use. Threads may race for that first use.
#pragma once

#include <memory>
#include <mutex>

#include "engine/base/global.h"

namespace game {

template <class T>
class SingleInstance {
public:
    static T& instance() { return GetInstance(); }

    static T& GetInstance() {
        const std::scoped_lock lock(_lockObj);
        std::unique_ptr<T>& object = engine::global<Slot>().s_instance;
        if (!object) object = std::make_unique<T>();
        return *object;
    }

    // Destroys the object; the next use makes a new one.
    static void Release() {
        const std::scoped_lock lock(_lockObj);
        engine::global<Slot>().s_instance.reset();
    }

private:
    struct Slot {
        std::unique_ptr<T> s_instance;
    };

    static inline std::mutex _lockObj;
};

}  // namespace game
