/*
 * Builds canvases on demand and hangs screens under them. Instance() does more than return the
 * manager: it makes the root of the scene in use, which AddLayerContent later looks up, so reach
 * the manager through it after each scene change. Both maps are keyed by scene name, and Clear()
 * keeps just the entry of the scene in use.
 */
#include "boot/layer_manager.h"

#include "boot/scene_manager.h"
#include "core/static_data.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace game {

// The object stays dormant until its components are set up, so none of them wakes with a missing
// camera or sorting layer. Its name joins layer and order: "Top" and 3 give "Top3".
LayerContent::LayerContent(const std::string& layerName, int sorting, Handle<GameObject> parent)
    : layerObj(GameObject::createDormant(fmt::format("{}{}", layerName, sorting), std::move(parent))) {
    layerObj->setLayer(layerOf("UI"));
    rectTransform = layerObj->add<RectTransform>();
    rectTransform->fillParent();

    const StaticData& hub = StaticData::Instance();
    const Handle<Canvas> canvas = layerObj->add<Canvas>();
    canvas->setCamera(hub.CameraUI);
    canvas->setSortingLayer(layerName);
    canvas->sortingOrder = sorting;
    layerObj->add<CanvasScaler>()->setReferenceResolution(hub.resolution);
    layerObj->add<GraphicRaycaster>();
    layerObj->wake();
}

void LayerContent::clear() const {
    if (layerObj) layerObj->destroyNow();
}

LayerManager& LayerManager::Instance() {
    LayerManager& manager = global<LayerManager>();
    const SceneManager& scenes = SceneManager::Instance();
    if (!manager.layerObj.contains(scenes.nowUseScene())) {
        Scene& scene = scenes.sceneInUse();
        const Handle<GameObject> root = GameObject::create("Layer");
        // Moved explicitly, because the scene in use need not be the engine's active one: a target
        // is in use while the transition scene is still loaded.
        world().moveToScene(*root, scene);
        manager.layerObj.emplace(scenes.nowUseScene(), root);
    }
    return manager;
}

void LayerManager::setLayer(const std::string& layerName, int sorting, GameObject& transform) {
    const LayerContent* canvas = _contentLayers[SceneManager::Instance().nowUseScene()][layerName].find(sorting);
    transform.setParent((canvas ? *canvas : AddLayerContent(layerName, sorting)).layerObj);
}

const LayerContent& LayerManager::AddLayerContent(const std::string& layerName, int sorting) {
    const std::string& scene = SceneManager::Instance().nowUseScene();
    auto& orders = _contentLayers[scene][layerName];
    // at() throws if the scene has no root yet; Instance() has made it by then.
    orders.add(sorting, LayerContent(layerName, sorting, layerObj.at(scene)));
    return orders.at(sorting);
}

Handle<RectTransform> LayerManager::layerRectTransform() const {
    const auto layers = _contentLayers.find(SceneManager::Instance().nowUseScene());
    if (layers == _contentLayers.end()) return nullptr;
    for (const auto& [name, orders] : layers->second) {
        // Looking a layer up in setLayer already creates its entry, so an entry may exist without
        // a canvas.
        if (!orders.empty()) return orders.begin()->second.rectTransform;
    }
    return nullptr;
}

void LayerManager::Clear() {
    // The entries leave the map before their canvases are destroyed, so nothing can find a dying
    // canvas through the manager.
    for (const auto& [scene, layers] : takeOtherScenes(_contentLayers)) {
        for (const auto& [name, orders] : layers) {
            for (const auto& [order, canvas] : orders) canvas.clear();
        }
    }
    // The roots themselves go with their scenes.
    takeOtherScenes(layerObj);
}

}  // namespace game
