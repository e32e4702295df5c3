// A record of hand-set numbers that is loaded once at start-up and then read from anywhere. Writes to it change only
// the copy in memory.
#pragma once

#include <memory>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/base/type_name.h"

namespace game {

template <class T>
class TuningAsset {
public:
    // Throws until the asset has loaded.
    static T& i() {
        engine::global<Slot>().isReady = true;
        if (!Instance()) engine::fail("{} is not loaded", engine::typeName<T>());
        return *Instance();
    }

    // Null until the asset has loaded.
    static std::shared_ptr<T>& Instance() { return engine::global<Slot>().asset; }
    // Whether `i` has been read.
    static bool isReady() { return engine::global<Slot>().isReady; }

private:
    struct Slot {
        std::shared_ptr<T> asset;
        bool isReady = false;
    };
};

}  // namespace game
