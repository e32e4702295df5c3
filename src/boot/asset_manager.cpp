/*
 * Hands out template instances and plain assets by address or GUID and takes them back, keeping
 * both in maps under the name of the scene in use. An instance request goes through poolOf to
 * takeInstance, which records the instance id with its pool; FreeGameObject follows that record
 * back. Plain assets go through loadPlain, whose loader counts references. Since the scene name is
 * read at each access, ReleaseAll and FreeAll must run while the scene being left is still the one
 * in use.
 */
#include "boot/asset_manager.h"

#include "boot/asset_loaders.h"
#include "boot/scene_manager.h"
#include "engine/base/json.h"
#include "engine/scene/world.h"

namespace game {
namespace {

constexpr const char* kLookupTable = "AssetLookupTable/assetLookupTable.json";
constexpr const char* kPoolRootName = "[Asset Pool]";

}  // namespace

AssetManager::AssetManager() {
    PoolRoot();
    // This load ends inside the call, so guidDic is filled before anyone can ask for an address.
    const auto table = BaseLoader(kLookupTable).Load(AssetType::of<TextAsset>()).as<TextAsset>();
    if (!table) fail("the content has no {}", kLookupTable);
    fromJson(Json::parse(table->text), guidDic);
}

Handle<GameObject> AssetManager::PoolRoot() {
    if (poolGO) return poolGO;
    poolGO = world().find(kPoolRootName);
    if (!poolGO) poolGO = GameObject::create(kPoolRootName);
    poolGO->setLocalPosition(Vec3(0));
    poolGO->setLocalScale(1);
    poolGO->setLocalEulerAngles(Vec3(0));
    poolGO->keepAcrossScenes();
    return poolGO;
}

AssetManager::Pools& AssetManager::pools() {
    return m_pools[SceneManager::Instance().nowUseScene()];
}

AssetManager::Lookup& AssetManager::lookup() {
    return m_lookup[SceneManager::Instance().nowUseScene()];
}

AssetManager::PlainAssets& AssetManager::plainAssets() {
    return m_assets[SceneManager::Instance().nowUseScene()];
}

const std::string& AssetManager::addressOf(const AssetRef& reference) const {
    const auto found = guidDic.find(reference.guid());
    if (found == guidDic.end()) fail("the lookup table has no entry for \"{}\"", reference.address());
    return found->second;
}

// -- Instances

std::shared_ptr<GameObjectLoader> AssetManager::poolOf(const std::string& address) {
    // The same key names the map entry and the loader, so the loader's own RemovePools(name) finds
    // its entry.
    const std::string key = templateAddress(address);
    auto& pool = pools()[key];
    if (!pool) pool = std::make_shared<GameObjectLoader>(key);
    return pool;
}

Handle<GameObject> AssetManager::takeInstance(const std::shared_ptr<GameObjectLoader>& pool) {
    const Handle<GameObject> instance = pool->Instantiate();
    lookup()[instance->instanceId()] = {instance, pool};
    return instance;
}

Task<Handle<GameObject>> AssetManager::loadInstance(std::string address, OnInstance callback) {
    const auto pool = poolOf(address);
    // The local pointer keeps the pool alive through the wait, even if its map entry is removed.
    // Without isAsync, Instantiate loads a lacking template itself.
    if (isAsync) co_await pool->loadTemplate();
    const Handle<GameObject> instance = takeInstance(pool);
    callback(address, instance);
    co_return instance;
}

Task<Handle<GameObject>> AssetManager::loadInstance(AssetRef reference) {
    co_return co_await loadInstance(addressOf(reference), nullptr);
}

void AssetManager::LoadAsset(const std::string& address, OnInstance callback) {
    if (isAsync) {
        spawn(loadInstance(address, std::move(callback)));
        return;
    }
    // Every bullet of a battle comes this way, so it does without a task.
    contain(address, [&] { callback(address, takeInstance(poolOf(address))); });
}

void AssetManager::LoadAsset(const AssetRef& reference, OnInstance callback) {
    // The lookup happens inside contain, so an unknown GUID is treated like a failed load.
    contain(reference.address(), [&] { LoadAsset(addressOf(reference), std::move(callback)); });
}

Future<Handle<GameObject>> AssetManager::LoadAsset(const std::string& address) {
    return spawn(loadInstance(address, nullptr));
}

Future<Handle<GameObject>> AssetManager::LoadAsset(const AssetRef& reference) {
    return spawn(loadInstance(reference));
}

void AssetManager::Loads(const std::string& label, const OnInstance& callback) {
    for (const std::string& address : assets().withLabel(label)) LoadAsset(address, callback);
}

void AssetManager::FreeGameObject(const Handle<GameObject>& instance) {
    if (!instance) return;
    // The record is taken out before the pool gets the instance, so a second free finds nothing
    // and cannot park it twice.
    if (const auto entry = lookup().extract(instance->instanceId())) entry.mapped().loader->Free(*instance);
}

std::shared_ptr<Template> AssetManager::GetTemplete(const std::string& address) {
    // Uses find, so that asking does not create a pool. The result is also null while the template
    // is still loading.
    const auto found = pools().find(templateAddress(address));
    return found == pools().end() ? nullptr : found->second->prefab;
}

void AssetManager::RemovePools(const std::string& address) {
    pools().erase(address);
}

void AssetManager::ReleaseAll() {
    // Walks a copy, because a pool that lets its template go erases itself from pools() through
    // RemovePools. The copy also keeps that pool alive until its call returns.
    for (const auto& [address, pool] : Pools(pools())) pool->ReleaseAll();
    pools().clear();
    lookup().clear();

    // The transition scene is never released, though its screens are destroyed after every change.
    for (auto& [scene, origins] : m_lookup) {
        std::erase_if(origins, [](const auto& entry) { return !entry.second.instance; });
        for (const auto& [address, pool] : m_pools[scene]) pool->forgetDestroyed();
    }
}

// -- Plain assets

Task<AnyAsset> AssetManager::loadPlain(std::string address, AssetType type, OnAnyAsset callback) {
    // The reference is used only before the wait; the copied pointer below keeps the loader valid
    // if the map changes meanwhile.
    auto& slot = plainAssets()[address];
    if (!slot) slot = std::make_shared<EngineObjectLoader>(address);
    const auto loader = slot;
    try {
        const AnyAsset asset = co_await loader->LoadAsset(type, isAsync);
        // Inside the try, so an error thrown by the callback is logged and passed on like one of
        // the load.
        callback(address, asset);
        co_return asset;
    } catch (const std::exception&) {
        logErrorOnce(fmt::format("dont contains {} or has some problem", address));
        throw;
    }
}

Task<AnyAsset> AssetManager::loadByGuid(std::string guid, const char* unknownMessage, AssetType type,
                                        OnAnyAsset callback) {
    const auto found = guidDic.find(guid);
    if (found == guidDic.end()) {
        logError("{}{}", unknownMessage, guid);
        fail("the lookup table has no GUID {}", guid);
    }
    const std::string address = found->second;
    try {
        co_return co_await loadPlain(address, type, std::move(callback));
    } catch (const std::exception&) {
        logError("has problem gameobj: {}", address);
        throw;
    }
}

AnyAsset AssetManager::loadedAsset(const std::string& address) {
    const auto found = plainAssets().find(address);
    return found == plainAssets().end() ? AnyAsset() : found->second->getObj();
}

void AssetManager::FreeAsset(const std::string& address) {
    const auto found = plainAssets().find(address);
    if (found != plainAssets().end()) found->second->Free();
}

void AssetManager::FreeAll() {
    // The map is emptied before the first Free. An asset loaded three times still counts two
    // afterwards, but its loader goes with the old map unless a running load holds it.
    for (const auto& [address, loader] : std::exchange(plainAssets(), {})) loader->Free();
}

}  // namespace game
