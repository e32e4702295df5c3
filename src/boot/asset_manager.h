// The game's one way to load content. Instances of templates are pooled, plain assets are counted, and both belong to
// the scene in use, so that a scene change can let them go.
//
//   AssetManager::Instance().LoadAsset(address, [](const std::string&, Handle<GameObject> bullet) { ... });
//   AssetManager::Instance().LoadAsset<Sprite>(address, {this, [this](const std::string&, SpritePtr sprite) { ... }});
//   const Handle<GameObject> card = co_await AssetManager::Instance().LoadAsset(cardTemplate);
//
// A load ends inside the call, callback included, unless `isAsync` is set. An error in a load or in its callback does
// not reach the caller: it goes to whoever awaits the result, or else to the log.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "boot/any_asset.h"
#include "core/prelude.h"

namespace engine {
class Template;
}

namespace game {

class EngineObjectLoader;
class GameObjectLoader;

// A reference that also spells out its address, for tools.
struct AssetReferencePath : AssetRef {
    using AssetRef::AssetRef;
    std::string path;
};

class AssetManager {
public:
    using OnInstance = Action<const std::string&, Handle<GameObject>>;
    template <class T>
    using OnAsset = Action<const std::string&, std::shared_ptr<T>>;

    static AssetManager& Instance() { return global<AssetManager>(); }
    AssetManager();

    // -- Instances. One that comes from the pool is just as it was left; the caller places it.

    void LoadAsset(const std::string& address, OnInstance callback);
    void LoadAsset(const AssetRef& reference, OnInstance callback);
    Future<Handle<GameObject>> LoadAsset(const std::string& address);
    Future<Handle<GameObject>> LoadAsset(const AssetRef& reference);
    void Loads(const std::string& label, const OnInstance& callback);
    // Deactivates the instance and parks it. Ignores what is not a live instance of the scene in use.
    void FreeGameObject(const Handle<GameObject>& instance);

    // -- Plain assets. Each load adds a reference; a missing asset is null.

    template <class T>
    Future<std::shared_ptr<T>> LoadAsset(const std::string& address, OnAsset<T> callback = {}) {
        return spawn(typed<T>(loadPlain(address, AssetType::of<T>(), erased<T>(std::move(callback)))));
    }
    template <class T>
    Future<std::shared_ptr<T>> LoadAsset(const AssetRef& reference, OnAsset<T> callback = {}) {
        return spawn(typed<T>(loadByGuid(reference.guid(), "don't contians GameObj: ", AssetType::of<T>(),
                                         erased<T>(std::move(callback)))));
    }
    template <class T>
    Future<std::shared_ptr<T>> LoadAssetGUID(const std::string& guid, OnAsset<T> callback = {}) {
        return spawn(typed<T>(
            loadByGuid(guid, "GUID don't contians GUID: ", AssetType::of<T>(), erased<T>(std::move(callback)))));
    }
    template <class T>
    void Loads(const std::string& label, const OnAsset<T>& callback) {
        for (const std::string& address : assets().withLabel(label)) LoadAsset<T>(address, callback);
    }
    void FreeAsset(const std::string& address);

    // -- What the scene in use has loaded already, or null

    std::shared_ptr<Template> GetTemplete(const std::string& address);
    template <class T>
    std::shared_ptr<T> GetTemplete(const std::string& address) {
        return loadedAsset(address).as<T>();
    }

    // -- Leaving a scene

    // Destroys all its instances, parked and live.
    void ReleaseAll();
    // Drops one reference of each plain asset, and forgets them all.
    void FreeAll();

    void RemovePools(const std::string& address);
    Handle<GameObject> PoolRoot();
    // Throws for a reference that the lookup table lacks.
    const std::string& addressOf(const AssetRef& reference) const;

    // Set by the loading screens: loads then end in later frames, and count as outstanding until they do.
    bool isAsync = false;
    std::map<std::string, std::string> guidDic;  // GUID to address

private:
    using OnAnyAsset = Action<const std::string&, const AnyAsset&>;

    struct Origin {
        Handle<GameObject> instance;
        std::shared_ptr<GameObjectLoader> loader;
    };
    using Pools = std::map<std::string, std::shared_ptr<GameObjectLoader>>;
    using Lookup = std::unordered_map<int, Origin>;  // by instance id
    using PlainAssets = std::map<std::string, std::shared_ptr<EngineObjectLoader>>;

    template <class T>
    static OnAnyAsset erased(OnAsset<T> callback) {
        return [callback](const std::string& address, const AnyAsset& asset) { callback(address, asset.as<T>()); };
    }
    template <class T>
    static Task<std::shared_ptr<T>> typed(Task<AnyAsset> load) {
        const AnyAsset asset = co_await load;
        co_return asset.as<T>();
    }

    // Of the scene in use.
    Pools& pools();
    Lookup& lookup();
    PlainAssets& plainAssets();

    std::shared_ptr<GameObjectLoader> poolOf(const std::string& address);
    Handle<GameObject> takeInstance(const std::shared_ptr<GameObjectLoader>& pool);
    Task<Handle<GameObject>> loadInstance(std::string address, OnInstance callback);
    Task<Handle<GameObject>> loadInstance(AssetRef reference);
    Task<AnyAsset> loadPlain(std::string address, AssetType type, OnAnyAsset callback);
    Task<AnyAsset> loadByGuid(std::string guid, const char* unknownMessage, AssetType type, OnAnyAsset callback);
    AnyAsset loadedAsset(const std::string& address);

    Handle<GameObject> poolGO;
    // By scene name.
    std::map<std::string, Pools> m_pools;
    std::map<std::string, Lookup> m_lookup;
    std::map<std::string, PlainAssets> m_assets;
};

}  // namespace game
