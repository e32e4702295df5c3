/*
 * Runs one flight of a pooled icon as a single tween sequence: an optional move to the path's
 * start, a wait, the path itself and the return to the pool.
 */
#include "ui/widgets/fly_obj.h"

#include "boot/asset_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

void flyObj::fields(Fields& f) {
    f("resImg", resImg);
    f("anima", anima);
}

void flyObj::init(const flyObjArg& arg) {
    if (arg.path.empty() || arg.speed <= 0) fail("a flight needs a path and a speed");
    resImg->gameObject().setActive(true);
    resImg->gameObject().setLocalScale(toVec3(arg.initSize));
    mySequence.kill();
    if (arg.spr) {
        resImg->setSprite(arg.spr);
        resImg->setNativeSize();
    }

    // A path starts where its object stands when it is made.
    gameObject().setPosition(arg.path.front());
    // Distance is measured straight from the first point to the last, without z. Six world units
    // at speed 300 take 6 * 100 / 300 = 2 seconds, however much the path bends.
    const float seconds = glm::distance(Vec2(arg.path.front()), Vec2(arg.path.back())) * 100 / arg.speed;
    const Tween flight = tweenPath(gameObject(), arg.path, seconds).ease(arg.easeType).onComplete(arg.endFun);

    mySequence = sequence(this);
    if (arg.movePathFirstTime != flyObjArg::kNoFirstMove) {
        // The path tween already exists, so moving the object now does not change where the path
        // starts.
        gameObject().setPosition(arg.startPos);
        mySequence.append(tweenMove(gameObject(), arg.path.front(), arg.movePathFirstTime).ease(arg.easeType));
    }
    mySequence.appendInterval(arg.waitTime).append(flight).appendCallback([this] {
        AssetManager::Instance().FreeGameObject(gameObject());
    });
}

}  // namespace game
