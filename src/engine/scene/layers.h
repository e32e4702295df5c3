// Layers sort objects for cameras and for physics queries. "Default" is 0; any other name gets the next of the 32
// numbers when it is first used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask();

int layerOf(std::string_view name);
std::string layerName(int layer);

constexpr LayerMask layerMask(int layer) {
    return LayerMask(1) << layer;
}
inline LayerMask layerMask(std::string_view name) {
    return layerMask(layerOf(name));
}

}  // namespace engine
