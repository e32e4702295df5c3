/*
 * Hands out layer numbers by position in a list of names that starts with "Default" and only
 * grows.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/global.h"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

}  // namespace

int layerOf(std::string_view name) {
    auto& names = global<LayerNames>().names;
    const int layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // Tested before adding: a full list of 32 that lacks the name gives 32, one past the last
    // layer.
    if (layer == 32) fail("no room for the layer \"{}\"", name);
    if (layer == std::ssize(names)) names.emplace_back(name);
    return layer;
}

std::string layerName(int layer) {
    const auto& names = global<LayerNames>().names;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : std::string();
}

}  // namespace engine
