// Supplies the canvases that screens live on: in each scene, one for every pair of sorting layer and order in use.
#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace engine {
class RectTransform;
}

namespace game {

// One canvas that fills the screen.
struct LayerContent {
    LayerContent(const std::string& layerName, int sorting, Handle<GameObject> parent);
    // Destroys it with the screens on it.
    void clear() const;

    Handle<GameObject> layerObj;
    Handle<RectTransform> rectTransform;
};

class LayerManager {
public:
    // Also gives the scene in use its "Layer" root, so that scene must be registered.
    static LayerManager& Instance();

    void setLayer(const std::string& layerName, int sorting, GameObject& transform);
    // The first canvas of the scene in use, if it has one.
    Handle<RectTransform> layerRectTransform() const;
    // Destroys the canvases of all scenes but the one in use.
    void Clear();

private:
    using Canvases = OrderedMap<std::string, OrderedMap<int, LayerContent>>;  // by layer, then by order

    const LayerContent& AddLayerContent(const std::string& layerName, int sorting);

    // By scene name.
    std::map<std::string, Handle<GameObject>> layerObj;
    std::map<std::string, Canvases> _contentLayers;
};

}  // namespace game
