// Changes scenes. Every change passes through the transition scene and takes two requests: the game's, which releases
// the scene being left and brings up a loading screen, and then that screen's, which loads the target behind it.
// Each scene has a list of screens that open when it becomes active.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "boot/file_count.h"
#include "core/prelude.h"
#include "engine/assets/asset_ref.h"
#include "engine/base/ordered_map.h"

namespace game {

inline constexpr const char* kInitScene = "initScene";
inline constexpr const char* kMainScene = "mainScene";
inline constexpr const char* kGameScene = "gameScene";

// What each screen of a scene's list is shown with.
struct loadSceneArg {
    std::string sceneName;  // the target of the change
    std::any data;
};

// A scene's list of screens, in the order of opening.
struct createInitPanelInfo {
    std::vector<AssetRef> panel;

    void fields(auto& f) { f("panel", panel); }
};

// A scene that is loaded, or on its way.
struct SceneContent {
    Handle<Scene> SceneObj;
    Action<> act;  // runs once it is active
    bool isLoadScene = false;
};

class SceneManager {
public:
    static constexpr const char* loadSceneFold = "Scenes/";
    static constexpr const char* defaultLoadSceneName = "loadScene";
    static constexpr const char* defaultLoadLink = "From";
    static constexpr const char* defaultSceneSuffix = ".scene";
    static constexpr const char* defaultSceneInfoSuffix = ".asset";
    static constexpr const char* SceneLoadUI = "SceneLoadUI/";

    static SceneManager& Instance() { return global<SceneManager>(); }

    // The change runs over the following frames. `checkCan` lets the cover screen play first; requests are ignored
    // while it does.
    void SceneLoad(const std::string& sceneName, const std::any& data = {}, bool checkCan = true);
    // Drops the screens, canvases and scenes other than the one in use. `hasgc` also gives unused memory back.
    void clearOldScene(bool hasgc);

    // Throws for a scene that isn't registered.
    Handle<Scene> GetScene(const std::string& name) const;
    Scene& sceneInUse() const { return *GetScene(m_nowUseScene); }
    // Makes a loaded scene the one in use, registering it if need be.
    void useScene(Scene& scene);
    void UnLoadScene(Handle<Scene> scene);

    const std::string& nowUseScene() const { return m_nowUseScene; }
    // The scene that the latest change left.
    const std::string& oldUseScene() const { return m_oldUseScene; }
    // Null until the first list of screens is shown.
    const std::shared_ptr<fileCountArg>& fileCount() const { return m_fileCount; }
    int outstandingLoads() const { return m_fileCount ? m_fileCount->fileCount : 0; }

    // Opens the screens of a list.
    void sceneAssetLoad(const createInitPanelInfo& list, const loadSceneArg& arg);

private:
    void leaveScene(const loadSceneArg& target, bool checkCan);
    Task<> waitSceneLoad(loadSceneArg target);
    void registerScene(const std::string& name, const std::string& listName, const loadSceneArg& target);
    Task<> load(std::string name);
    void showList(const std::string& address, const loadSceneArg& target);

    std::string m_nowUseScene = kInitScene;
    std::string m_oldUseScene = kInitScene;
    OrderedMap<std::string, SceneContent> _contentScene;
    std::shared_ptr<fileCountArg> m_fileCount;
    bool canSceneLoad = true;
};

// Takes the entries of all scenes but the one in use out of a map by scene name.
template <class Map>
Map takeOtherScenes(Map& byScene) {
    Map others = std::exchange(byScene, {});
    byScene.insert(others.extract(SceneManager::Instance().nowUseScene()));
    return others;
}

}  // namespace game
