#include "boot/asset_loaders.h"

#include "boot/asset_manager.h"
#include "boot/init_load.h"
#include "boot/scene_manager.h"
#include "engine/assets/template.h"
#include "engine/scene/world.h"

namespace game {
namespace {

// Keeps what went wrong in `failure`, which outlives the loader if need be.
Future<AnyAsset> startLoad(AssetType type, const std::string& address, std::shared_ptr<std::string> failure) {
    const Promise<AnyAsset> promise;
    assets().later([promise, type, address, failure] {
        AnyAsset asset;
        try {
            asset = type.tryLoad(address);
        } catch (const std::exception& error) {
            logException(address, error);
            *failure = error.what();
        }
        promise.resolve(asset);
    });
    return promise.future();
}

void destroyAll(const std::vector<Handle<GameObject>>& instances) {
    for (const Handle<GameObject>& instance : instances) {
        if (instance) instance->destroyNow();
    }
}

// Says which file was looked for when there is none: a picture's address may name a .png that is served by an .svg.
std::string absence(const AssetType& type, const std::string& address) {
    const std::string file = type.fileOf(address);
    return assets().exists(file) ? std::string() : fmt::format("There is no file {}", file);
}

}  // namespace

Task<AnyAsset> BaseLoader::Load(AssetType type, OnComplete onComplete) {
    const OutstandingLoad counted;
    if (!std::exchange(isLoad, true)) handle = startLoad(type, name, failure_ = std::make_shared<std::string>());
    const Future<AnyAsset> load = handle.value();
    const AnyAsset result = co_await load;
    onComplete(name, result);
    // Said once: a scene change asks again for what it uses.
    if (!result)
        logErrorOnce(fmt::format("Load name = {} tpye = {} failed!  {}", name, type.name, absence(type, name)));
    co_return result;
}

AnyAsset BaseLoader::Load(const AssetType& type) {
    asset_ = type.tryLoad(name);
    if (!asset_) logWarning("There is no {} at \"{}\"", type.name, name);
    return asset_;
}

void BaseLoader::Release() {
    isLoad = false;
    handle.reset();
    asset_ = {};
}

GameObjectLoader::GameObjectLoader(std::shared_ptr<Template> loaded)
    : BaseLoader(loaded->name()), prefab(std::move(loaded)) {}

Task<> GameObjectLoader::loadTemplate() {
    if (prefab) co_return;
    const AnyAsset loaded = co_await Load(AssetType::of<Template>(), nullptr);
    requireTemplate(loaded);
}

void GameObjectLoader::requireTemplate(const AnyAsset& loaded) {
    prefab = loaded.as<Template>();
    if (prefab) return;
    const std::string reason = failure().empty() ? absence(AssetType::of<Template>(), name) : failure();
    const std::string error =
        fmt::format("there is no template \"{}\" to instantiate{}", name, reason.empty() ? "" : ": " + reason);
    // Nothing can stand in for a template, as a screen or a part of one.
    InitLoad::stopAt(error);
    fail("{}", error);
}

Handle<GameObject> GameObjectLoader::takeParked() {
    Handle<GameObject> instance;
    for (; !instance && !caches.empty(); caches.pop_back()) instance = caches.back();
    return instance;
}

Handle<GameObject> GameObjectLoader::Instantiate() {
    if (const Handle<GameObject> parked = takeParked()) {
        references.emplace(parked->instanceId(), parked);
        parked->setActive(true);
        return parked;
    }
    if (!prefab) requireTemplate(Load(AssetType::of<Template>()));
    Scene& scene = SceneManager::Instance().sceneInUse();
    const Handle<GameObject> instance = prefab->instantiateDormant();
    world().moveToScene(*instance, scene);
    references.emplace(instance->instanceId(), instance);
    instance->wake();
    return instance;
}

void GameObjectLoader::Free(GameObject& instance) {
    caches.emplace_back(instance);
    references.erase(instance.instanceId());
    // Callers still read where a freed object stood. Its scale stays its own, so it comes back as a new one would.
    const Vec3 position = instance.position();
    instance.setParent(AssetManager::Instance().PoolRoot());
    instance.setPosition(position);
    instance.setActive(false);
}

void GameObjectLoader::Release() {
    destroyAll(std::exchange(caches, {}));
    if (!references.empty()) return;
    prefab = nullptr;
    BaseLoader::Release();
    AssetManager::Instance().RemovePools(name);
}

void GameObjectLoader::ReleaseAll() {
    // The last hooks of one instance may free or request others.
    while (!references.empty()) {
        const Handle<GameObject> instance = references.extract(references.begin()).mapped();
        if (instance) instance->destroyNow();
    }
    Release();
}

void GameObjectLoader::forgetDestroyed() {
    std::erase_if(references, [](const auto& entry) { return !entry.second; });
}

Task<AnyAsset> EngineObjectLoader::LoadAsset(AssetType type, bool isAsync) {
    if (!object_) {
        if (isAsync)
            object_ = co_await Load(type, nullptr);
        else
            object_ = Load(type);
    }
    ++objectRefCount;
    co_return object_;
}

void EngineObjectLoader::Free() {
    --objectRefCount;
    Release();
}

void EngineObjectLoader::Release() {
    if (objectRefCount > 0) return;
    BaseLoader::Release();
    object_ = {};
    AssetManager::Instance().RemovePools(name);
}

}  // namespace game
