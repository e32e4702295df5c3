/*
 * Turns sorting layer names into places in the painting order, and tells the stage when renderers
 * and sorting groups come, go, change layer or fall idle.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/stage.h"
#include "engine/scene/fields.h"

namespace engine {

namespace {
struct SortingLayers {
    static constexpr bool kKeepLoaded = true;

    void fields(auto& f) { f("names", names); }

    std::vector<std::string> names;
};
}  // namespace

int sortingLayerIndex(std::string_view name) {
    const auto listed = assets().builtIn<SortingLayers>("SortingLayers");
    // Without the asset only "Default" exists, at place 0. With it, even "Default" must be listed.
    if (!listed && name == "Default") return 0;
    if (listed) {
        const auto found = std::ranges::find(listed->names, name);
        if (found != listed->names.end()) return static_cast<int>(found - listed->names.begin());
    }
    fail("Resources/SortingLayers.asset has no sorting layer \"{}\"", name);
}

void Sorted::fields(Fields& f) {
    if (auto layer = f.get<std::string>("sortingLayer")) setSortingLayer(std::move(*layer));
    f("sortingOrder", sortingOrder);
    f("sortByY", sortByY);
}

void Sorted::setSortingLayer(std::string name) {
    // The lookup comes first because it throws for an unknown name, which then leaves the old
    // layer in place.
    layerIndex_ = engine::sortingLayerIndex(name);
    sortingLayer_ = std::move(name);
}

int Sorted::sortingLayerIndex() const {
    // Below zero means not looked up yet. The result is kept until setSortingLayer() replaces it.
    if (layerIndex_ < 0) layerIndex_ = engine::sortingLayerIndex(sortingLayer_);
    return layerIndex_;
}

void Renderer::onEnable() {
    stage().add(*this);
}

void Renderer::onDisable() {
    stage().remove(*this);
}

void Renderer::onLayerChanged() {
    stage().relayer(*this);
}

void Renderer::setIdle(bool idle) {
    // The stage is told only of a change, so callers may repeat the same value freely.
    if (std::exchange(idle_, idle) != idle) stage().setIdle(*this);
}

void SortingGroup::onEnable() {
    stage().add(*this);
}

void SortingGroup::onDisable() {
    stage().remove(*this);
}

}  // namespace engine
