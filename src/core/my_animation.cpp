/*
 * Plays a list of clips as a chain: `play` loads one clip, starts it once it is there and
 * schedules the step to the next after the clip's length. The callbacks carry copies of all that
 * the chain needs, because they run after `play` has returned.
 */
#include "core/my_animation.h"

#include "boot/asset_manager.h"
#include "core/delay_function.h"
#include "engine/anim/clip_player.h"

namespace game {

void MyAnimation::Create(Handle<GameObject> object, bool isloop, Action<> callback, std::vector<std::string> names) {
    if (names.empty()) fail("No clip was named for {}", object->name());
    play(object, names.front(), isloop, 0, std::move(callback), names);
}

void MyAnimation::play(Handle<GameObject> object, const std::string& name, bool isloop, int index, Action<> callback,
                       std::vector<std::string> names) {
    const Handle<Animation> player = GetAnimation(object);
    const Action<> goOn = [=] {
        const int next = index + 1;
        // With two names, index 0 leads to 1, which is played; index 1 leads to 2, which ends the
        // chain with the callback.
        if (next >= std::ssize(names)) return callback();
        play(object, names[next], isloop, next, callback, names);
    };
    const auto begin = [=](const std::string&, const ClipPtr& clip) {
        if (!clip) return callback();
        player->addClip(clip, name);
        player->play(name);
        // A looping clip is followed after one length too, so the callback doesn't wait for the
        // loop to end.
        if (isloop) player->setLoop(name, true);
        DelayFunction::Static_RunFunctionForSeconds(goOn, object, clip->length);
    };
    AssetManager::Instance().LoadAsset<AnimationClip>(fmt::format("Assets/GameObj/Animaton/{0}.anim", name),
                                                      {player, begin});
}

// The object itself is the cache, so nothing is left behind when it dies.
Handle<Animation> MyAnimation::GetAnimation(const Handle<GameObject>& object) {
    return object->getOrAdd<Animation>();
}

}  // namespace game
