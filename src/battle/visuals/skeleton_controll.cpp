/*
 * Drives one skeleton for the battle, passing on animations, fades and speed. Two callbacks wait
 * side by side: completeT, which stays for every run, and tempAction, which is used up by one.
 * onRunEnded calls them in that order. Pausing sets the time scale to 0, and resuming takes the
 * battle's scale again.
 */
#include "battle/visuals/skeleton_controll.h"

#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "core/tweens/color_tweens.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/scene/fields.h"

namespace game {

void skeletonControll::fields(Fields& f) {
    f("_animation", _animation);
}

void skeletonControll::awake() {
    GEM().AddEvent(GameEventEnum::GameStatePause, this, &skeletonControll::setGameState);
    if (_animation) _animation->onComplete.add(this, &skeletonControll::onRunEnded);
}

void skeletonControll::onDestroy() {
    GEM().RemoveEvent(GameEventEnum::GameStatePause, this, &skeletonControll::setGameState);
}

void skeletonControll::SetAnimationName(const std::string& name, bool loop, Action<> call) {
    // Asks the skeleton itself, so an animation started by SetAnimationNameForWaring counts as
    // current too.
    currPlayName = _animation->animationName();
    if (currPlayName == name) return;
    _animation->play(name, loop);
    completeT = std::move(call);
}

void skeletonControll::SetAnimationNameForWaring(const std::string& name, bool loop, Action<> call) {
    _animation->play(name, loop);
    // Leaves completeT in place, so that callback also runs when this animation ends.
    tempAction = std::move(call);
}

void skeletonControll::onRunEnded(const std::string& track) {
    // The callback may set the next animation, and so replace itself.
    const Action<> call = completeT;
    call();
    completeAction(track);
}

void skeletonControll::completeAction(const std::string& /*track*/) {
    // Emptied before the call, so the callback can set a new one without losing it.
    std::exchange(tempAction, nullptr)();
}

void skeletonControll::resetAnimationName() {
    // SetAnimationName reads this name afresh, so its comparison depends on the skeleton being
    // cleared below.
    currPlayName.clear();
    _animation->clear();
}

void skeletonControll::setColor(bool flg, float tempRouge, bool isEnemy) {
    if (isEnemy) AniBase::Shop<AniAlphaSkeleton>(_animation->gameObject());
    // Only an enemy turning transparent takes time; the return to full alpha is immediate for
    // both.
    if (isEnemy && flg) {
        AniAlphaSkeleton::Create(_animation, 1, tempRouge, {.dur = ConfigOther::i().transparentColorTime});
    } else {
        _animation->color.a = flg ? tempRouge : 1;
    }
}

void skeletonControll::setGameState(bool flg) {
    // The battle's driver has heard this first, and refuses to go on once the battle is over.
    if (flg || StaticData::Instance().gamePause) {
        OnGamePause();
    } else {
        OnGameResume();
    }
}

void skeletonControll::OnGameResume() {
    OnSpeedRateChanged(StaticData::Instance().gameTimeScale);
}

void skeletonControll::OnSpeedRateChanged(float speedRatio) {
    if (_animation) _animation->timeScale = speedRatio;
}

}  // namespace game
