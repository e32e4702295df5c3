// What the asset manager keeps for one address: a pool of a template's instances, or a counted plain asset.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/any_asset.h"
#include "core/prelude.h"

namespace engine {
class Template;
}

namespace game {

class BaseLoader {
public:
    using OnComplete = Action<const std::string&, const AnyAsset&>;

    explicit BaseLoader(std::string address) : name(std::move(address)) {}
    virtual ~BaseLoader() = default;

    // Ends in a later frame and counts as an outstanding load. Requests for one address share a load.
    virtual Task<AnyAsset> Load(AssetType type, OnComplete onComplete);
    // Ends inside the call. Empty when there is nothing at the address.
    virtual AnyAsset Load(const AssetType& type);
    virtual void Release();

    const std::string name;

protected:
    // Why the latest load in a later frame gave nothing, if what it read was malformed.
    const std::string& failure() const { return *failure_; }

private:
    AnyAsset asset_;                         // of a load inside the call
    std::optional<Future<AnyAsset>> handle;  // of a later one
    std::shared_ptr<std::string> failure_ = std::make_shared<std::string>();
    bool isLoad = false;
};

class GameObjectLoader : public BaseLoader {
public:
    using BaseLoader::BaseLoader;
    explicit GameObjectLoader(std::shared_ptr<Template> loaded);

    // Loads the template in a later frame, unless it is here.
    Task<> loadTemplate();
    // The instance parked last, just as it was left, or else a new one in the scene in use.
    Handle<GameObject> Instantiate();
    void Free(GameObject& instance);
    // Destroys the parked instances, and lets the template go if none is live.
    void Release() override;
    // Destroys the live ones too.
    void ReleaseAll();
    void forgetDestroyed();

    std::shared_ptr<Template> prefab;

private:
    Handle<GameObject> takeParked();
    void requireTemplate(const AnyAsset& loaded);

    std::vector<Handle<GameObject>> caches;        // parked; a stack
    std::map<int, Handle<GameObject>> references;  // live, by instance id
};

class EngineObjectLoader : public BaseLoader {
public:
    using BaseLoader::BaseLoader;

    // Adds a reference.
    Task<AnyAsset> LoadAsset(AssetType type, bool isAsync);
    void Free();
    // Lets the asset go when no reference is left.
    void Release() override;

    const AnyAsset& getObj() const { return object_; }

private:
    int objectRefCount = 0;
    AnyAsset object_;
};

}  // namespace game
