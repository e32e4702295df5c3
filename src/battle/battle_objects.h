// All that comes and goes in a battle is taken from the asset pools and handed back. An object from a pool is just as
// its last user left it, and one that was handed back can still be read.
#pragma once

#include <string>

#include "boot/asset_manager.h"
#include "core/prelude.h"

namespace game {

// Loads an instance under `parent`, and lets `setUp` place it. That happens inside the call, unless loads are
// asynchronous; then it is skipped if `owner` has been destroyed meanwhile.
template <class SetUp>
void loadUnder(Handle<GameObject> parent, const std::string& address, const Trackable* owner, SetUp setUp) {
    const auto onArrival = [parent, setUp = std::move(setUp)](const std::string&, const Handle<GameObject>& object) {
        object->setParent(parent);
        setUp(*object);
    };
    AssetManager::Instance().LoadAsset(address, {owner, onArrival});
}

// The parent of projectiles, areas and effects.
const Handle<GameObject>& effectRoot();

// The same for an attack object: it goes under the effect root at `position`, and `setUp` gets its T.
template <class T, class SetUp>
void launch(const std::string& address, Vec3 position, const Trackable* owner, SetUp setUp) {
    loadUnder(effectRoot(), address, owner, [position, setUp = std::move(setUp)](GameObject& object) {
        object.setPosition(position);
        setUp(*object.get<T>());
    });
}

// Every effect lies in a folder of its own name.
std::string effectAddress(std::string_view name);
std::string closedBoxPicture(int grade);
std::string openBoxPicture(int grade);

void returnToPool(const Handle<GameObject>& object);
void returnToPoolAfter(const Handle<GameObject>& object, float seconds);

// An effect that stays for as long as some state lasts, such as a burn or an aura.
class LastingEffect : public Trackable {
public:
    // Does nothing while it is shown or on its way.
    template <class Place>
    void show(const Handle<GameObject>& parent, std::string_view name, Place place) {
        if (std::exchange(wanted_, true)) return;
        loadUnder(parent, effectAddress(name), this, [this, place](GameObject& object) {
            if (!wanted_ || object_) return returnToPool(object);
            object_ = object;
            place(object);
        });
    }
    // As a child in the middle of `wearer`.
    void attach(GameObject& wearer, std::string_view name, float scale = 1);
    void hide();
    bool shown() const { return wanted_; }

private:
    Handle<GameObject> object_;
    bool wanted_ = false;
};

}  // namespace game
