/*
 * Moves the game between scenes through a transition scene. Whether that scene is registered tells
 * SceneLoad which of the two requests it has received: without it the current scene is left, with
 * it the target is loaded. Both paths meet in registerScene, which starts the load and stores what
 * follows activation: the scene becomes the one in use, then its list of screens opens.
 * clearOldScene must come after that, since it drops whatever doesn't belong to the scene in use,
 * the transition scene included, and so readies the manager for the next change.
 */
#include "boot/scene_manager.h"

#include "boot/asset_manager.h"
#include "boot/layer_manager.h"
#include "boot/ui_manager.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "engine/assets/template.h"
#include "engine/platform/memory.h"
#include "engine/scene/world.h"

namespace game {
namespace {

constexpr const char* kCoverScreen = "UI/UICommon/UIBeforeLoad.prefab";

static_assert(SceneManager::defaultSceneSuffix == kSceneSuffix);

// Home and a battle take turns, so this keeps what both use.
constexpr int kScenesKept = 2;
// The screens' templates and their own pictures: few and small, and reading and expanding a template again would cost
// a screen that opens after a battle more than a frame.
constexpr std::string_view kScreensFolder = "UI/";

}  // namespace

void SceneManager::SceneLoad(const std::string& sceneName, const std::any& data, bool checkCan) {
    if (!canSceneLoad) return;
    if (sceneName == kMainScene) Time::setScale(1);
    const loadSceneArg target{sceneName, data};
    if (!_contentScene.contains(defaultLoadSceneName)) {
        leaveScene(target, checkCan);
        return;
    }
    registerScene(sceneName, sceneName, target);
    // The start scene was not entered by registerScene, so clearOldScene can't be relied on to
    // unload it. By now the transition scene is loaded and can stand alone.
    if (const Handle<Scene> first = world().sceneAt(0); first->name() == kInitScene) world().removeScene(*first);
}

void SceneManager::leaveScene(const loadSceneArg& target, bool checkCan) {
    const Handle<Scene> leaving = world().sceneAt(0);
    m_oldUseScene = leaving->name();
    StaticData& hub = StaticData::Instance();
    if (m_oldUseScene != kInitScene && hub.beforeLoadObj && checkCan) {
        // Locked before the cover is shown, so a cover that calls back at once isn't locked again
        // afterwards. The callback travels as the cover's argument, and waitSceneLoad goes on only
        // after it has run.
        canSceneLoad = false;
        UIManager::Instance().ShowUI(kCoverScreen, [this] { canSceneLoad = true; });
        hub.startRoutine(waitSceneLoad(target));
        return;
    }

    hub.endPopRun();
    AssetManager::Instance().ReleaseAll();
    AssetManager::Instance().FreeAll();
    for (const Handle<GameObject>& root : leaving->roots()) {
        if (root) root->setActive(false);
    }
    GEM().Clear(eventType::scene);
    // The list depends on where the player comes from, the scene file does not. Leaving
    // "mainScene" loads "Scenes/loadScene.scene" but opens
    // "SceneLoadUI/loadSceneFrommainScene.asset".
    registerScene(defaultLoadSceneName, fmt::format("{}{}{}", defaultLoadSceneName, defaultLoadLink, m_oldUseScene),
                  target);
}

// Takes the target by value, since it outlives the call that started it. It waits at least one
// frame, then repeats the request with `checkCan` false, which keeps the cover from being shown
// again.
Task<> SceneManager::waitSceneLoad(loadSceneArg target) {
    do co_await endOfFrame();
    while (!canSceneLoad);
    SceneLoad(target.sceneName, target.data, false);
}

void SceneManager::registerScene(const std::string& name, const std::string& listName, const loadSceneArg& target) {
    // Guards against loading a scene twice, which would overwrite the handle and the pending
    // action of the first load.
    if (_contentScene.contains(name)) fail("the scene {} is registered already", name);
    SceneContent& content = _contentScene[name];
    content.isLoadScene = name == defaultLoadSceneName;
    content.act = [this, name, listName, target] {
        // Must come before showList: screens and canvases are filed under the name of the scene in
        // use.
        useScene(*GetScene(name));
        showList(SceneLoadUI + listName + defaultSceneInfoSuffix, target);
    };
    StaticData::Instance().startRoutine(load(name));
}

Task<> SceneManager::load(std::string name) {
    const OutstandingLoad counted;
    const std::string address = loadSceneFold + name + defaultSceneSuffix;
    co_await assets().loadLater<Template>(address);

    const Handle<Scene> scene = loadSceneDormant(address);
    SceneContent& content = _contentScene.at(name);
    content.SceneObj = scene;
    // The flag and the action are taken out before activation, and `content` isn't read
    // afterwards, so a change to the map in between can't leave a dangling reference in use.
    const bool isTransition = content.isLoadScene;
    const Action<> activated = std::exchange(content.act, nullptr);
    activateScene(*scene);
    // A target becomes the engine's active scene only when the transition scene is unloaded.
    if (isTransition) world().setActiveScene(*scene);
    activated();
}

void SceneManager::useScene(Scene& scene) {
    // The lookup creates an entry for a scene that was not loaded through here; without one,
    // sceneInUse() would fail.
    _contentScene[scene.name()].SceneObj = scene;
    m_nowUseScene = scene.name();
}

void SceneManager::showList(const std::string& address, const loadSceneArg& target) {
    AssetManager::Instance().LoadAsset<createInitPanelInfo>(
        address, [this, target](const std::string& loaded, std::shared_ptr<createInitPanelInfo> list) {
            if (!list) fail("there is no list of screens at \"{}\"", loaded);
            sceneAssetLoad(*list, target);
            // Freed last, because the list is still being read while its screens are opened.
            AssetManager::Instance().FreeAsset(loaded);
        });
}

void SceneManager::sceneAssetLoad(const createInitPanelInfo& list, const loadSceneArg& arg) {
    if (!m_fileCount) m_fileCount = std::make_shared<fileCountArg>();
    // The `true` is `dontSendOpen`. Each screen receives the whole loadSceneArg, so it can read
    // the target's name and data.
    for (const AssetRef& screen : list.panel) UIManager::Instance().ShowUI(screen, arg, true);
}

void SceneManager::clearOldScene(bool hasgc) {
    StaticData& hub = StaticData::Instance();
    hub.canPassImgFly = false;
    ++hub.changeSceneTime;
    // Screens and canvases go before the scenes that hold them. Both calls compare with the scene
    // in use, so useScene must have named the new one already.
    UIManager::Instance().Clear();
    LayerManager::Instance().Clear();

    // A copy of the names, because UnLoadScene erases from the map during the loop.
    const std::vector<std::string> names = _contentScene.keys();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (*name != m_nowUseScene) UnLoadScene(GetScene(*name));
    }
    // The scene left is gone now, and the next one not yet loaded: what neither it nor the one before asked for,
    // such as a region's ground and enemies, is let go here.
    if (hasgc) {
        assets().letGoOfUnasked(kScenesKept, kScreensFolder);
        reclaimUnusedMemory();
    }
}

Handle<Scene> SceneManager::GetScene(const std::string& name) const {
    const SceneContent* content = _contentScene.find(name);
    if (!content) fail("the scene {} is not registered", name);
    return content->SceneObj;
}

void SceneManager::UnLoadScene(Handle<Scene> scene) {
    // Copied first: the name is needed as the key after the scene has been removed.
    const std::string name = scene->name();
    world().removeScene(*scene);
    _contentScene.erase(name);
}

}  // namespace game
