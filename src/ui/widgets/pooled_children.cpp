/*
 * Moves instances between the pool and the scene, and hands loaded pictures to images.
 */
#include "ui/widgets/pooled_children.h"

#include "boot/asset_manager.h"
#include "engine/ui/image.h"

namespace game {

namespace {

void placeUnder(GameObject& object, const Handle<GameObject>& parent) {
    object.setParent(parent);
    // Scale and position are relative to the parent, so they are set once it is in place.
    object.setLocalScale(1);
    object.setLocalPosition(Vec3(0));
}

}  // namespace

Task<Handle<GameObject>> pooledChild(AssetRef source, Handle<GameObject> parent) {
    const Handle<GameObject> object = co_await AssetManager::Instance().LoadAsset(source);
    placeUnder(*object, parent);
    co_return object;
}

void addPooledChild(const AssetRef& source, Handle<GameObject> parent, Action<GameObject&> fill) {
    AssetManager::Instance().LoadAsset(source, [=](const std::string&, Handle<GameObject> object) {
        if (!parent) return AssetManager::Instance().FreeGameObject(object);
        placeUnder(*object, parent);
        fill(*object);
    });
}

void freePooledChildren(const Handle<GameObject>& parent) {
    for (const Handle<GameObject>& child : parent->children()) {
        // The children go first, so that a pooled cell does not take other pooled instances back
        // with it.
        freePooledChildren(child);
        AssetManager::Instance().FreeGameObject(child);
    }
}

void loadSpriteInto(Handle<Image> image, const std::string& address) {
    AssetManager::Instance().LoadAsset<Sprite>(address, [image](const std::string&, SpritePtr sprite) {
        // The load may outlast the image, so the captured handle is tested on arrival.
        if (image) image->setSprite(std::move(sprite));
    });
}

}  // namespace game
