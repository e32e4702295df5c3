// The components that templates may name. Each source folder registers its own, in its components.cpp.
#pragma once

#include <map>
#include <string_view>

#include "engine/base/global.h"
#include "engine/scene/game_object.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = Handle<Component> (*)(GameObject&);

    template <class T>
    void add() {
        factories_[typeName<T>()] = [](GameObject& object) -> Handle<Component> { return object.add<T>(); };
    }

    // What adds a component of that class to an object; null for an unknown name.
    Factory find(std::string_view className) const {
        const auto found = factories_.find(className);
        return found == factories_.end() ? nullptr : found->second;
    }

private:
    std::map<std::string_view, Factory> factories_;
};

template <class... Components>
void registerComponents() {
    (global<ComponentRegistry>().add<Components>(), ...);
}

}  // namespace engine
