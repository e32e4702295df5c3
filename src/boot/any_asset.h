// An asset of any type, so that one map can hold them all.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/assets.h"

namespace game {

struct AnyAsset {
    std::shared_ptr<void> pointer;
    const std::type_info* type = &typeid(void);

    explicit operator bool() const { return pointer != nullptr; }

    // Null unless it is a T.
    template <class T>
    std::shared_ptr<T> as() const {
        return *type == typeid(T) ? std::static_pointer_cast<T>(pointer) : nullptr;
    }
};

struct AssetType {
    std::string_view name;
    AnyAsset (*tryLoad)(std::string_view address);
    std::string (*fileOf)(std::string_view address);

    template <class T>
    static AssetType of() {
        return {engine::typeName<T>(),
                [](std::string_view address) {
                    return AnyAsset{engine::assets().tryLoad<std::remove_const_t<T>>(address), &typeid(T)};
                },
                &engine::Assets::fileOf<T>};
    }
};

}  // namespace game
