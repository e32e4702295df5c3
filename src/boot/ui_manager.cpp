/*
 * Keeps one record per screen address and scene. The first ShowUI registers an empty record and
 * starts the load, whose callback fills it; later calls find the record and show the same
 * instance. Both ways end in setUI, which places the screen on a canvas from LayerManager and then
 * calls its Show. Records are filed under the scene in use, so the same address in another scene
 * gives another instance.
 */
#include "boot/ui_manager.h"

#include <utility>

#include "boot/asset_manager.h"
#include "boot/layer_manager.h"
#include "boot/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/ui_base.h"

namespace game {

void UIContent::setUI(const ShowArg& args, bool dontSendOpen, Action<> commonCloseAct) const {
    if (!UiBase) {
        logErrorOnce("错误：uiBase为空");  // "error: the screen is empty"
        fail("the screen is still loading, or is no screen");
    }
    // The parent is set first, because the position, size, scale and rotation reset below are
    // relative to it. The object is active before Show runs.
    GameObject& object = UiBase->gameObject();
    LayerManager::Instance().setLayer(UiBase->UILayer, UiBase->UILayerSorting, object);
    const Handle<RectTransform> rect = object.getOrAdd<RectTransform>();
    object.setLocalPosition(Vec3(0));
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
    object.setLocalScale(1);
    object.setLocalEulerAngles(Vec3(0));
    object.setActive(true);
    UiBase->Show(args, dontSendOpen, std::move(commonCloseAct));
}

// A record whose instance hasn't arrived has nothing to destroy.
void UIContent::clear() const {
    if (UiBase) UiBase->gameObject().destroyNow();
}

void UIManager::ShowUI(const std::string& path, const ShowArg& args, bool dontSendOpen, Action<> commonCloseAct) {
    const std::string key = templateAddress(path);
    auto& screens = _contentUI[SceneManager::Instance().nowUseScene()];
    // A record may be found while its load is still running. The first show in that state reaches
    // setUI and fails there; the next ones return silently until the instance arrives.
    if (const auto* known = screens.find(key)) {
        // A template that could not be made leaves its screen empty for good: that is said at the first show, not at
        // every tap that follows.
        if (!(*known)->UiBase && std::exchange((*known)->emptySaid, true)) return;
        // Shown through a copy, so the handle in use stays valid even if Show leads to this record
        // being dropped.
        UIContent(**known).setUI(args, dontSendOpen, std::move(commonCloseAct));
        return;
    }

    // Registered before the load, because showing the screen may ask for it again.
    const auto content = std::make_shared<UIContent>();
    screens.add(key, content);
    // Captures by value, since the callback may run after this call has returned. The shared
    // record also outlives its removal from the map.
    AssetManager::Instance().LoadAsset(key, [=](const std::string&, Handle<GameObject> instance) {
        content->UiBase = instance->get<UIBase>();
        if (!content->UiBase) logError("错误：{}获取的uibase为空", instance->name());
        content->setUI(args, dontSendOpen, commonCloseAct);
    });
}

void UIManager::ShowUI(const AssetRef& reference, const ShowArg& args, bool dontSendOpen, Action<> commonCloseAct) {
    ShowUI(AssetManager::Instance().addressOf(reference), args, dontSendOpen, std::move(commonCloseAct));
}

// Uses the same templateAddress conversion as ShowUI, so both accept the same spellings of a path.
Handle<UIBase> UIManager::GetTemplete(const std::string& name) const {
    const std::string& scene = SceneManager::Instance().nowUseScene();
    const auto screens = _contentUI.find(scene);
    if (screens == _contentUI.end()) fail("no screen has been shown in {}", scene);
    const auto* content = screens->second.find(templateAddress(name));
    return content ? (*content)->UiBase : nullptr;
}

void UIManager::Clear() {
    // The records are out of the map before any screen is destroyed, so code that runs meanwhile
    // can't find them.
    for (const auto& [scene, screens] : takeOtherScenes(_contentUI)) {
        for (const auto& [address, content] : screens) content->clear();
    }
}

}  // namespace game
