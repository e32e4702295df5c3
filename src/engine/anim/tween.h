// Tweens change a value over time.
//
//   tweenScale(panel, 1, 0.3f).ease(Ease::OutBack).unscaled().onComplete({this, &Popup::opened});
//   sequence(this).append(tweenMove(coin, goal, 0.5f)).appendInterval(0.2f).appendCallback(done);
//
// A tween first moves in the frame's tween step, and reads its start value then. It goes on while its object is
// inactive, and dies silently with its owner. Killing never completes; a tween of no length still does.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/base/delegate.h"
#include "engine/base/math.h"

namespace engine {

class GameObject;
namespace detail {
struct TweenState;
}

// `Incremental` begins each loop where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// `Fast` takes the shortest way; the others turn by the whole amount, the last two from the present angles.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Names a tween or a sequence. Dropping it doesn't stop the tween, and using an empty or dead one does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // -- Settings, made before it first moves

    Tween ease(Ease ease) const;
    Tween ease(std::function<float(float)> curve) const;
    Tween delay(float seconds) const;
    // -1 loops for ever.
    Tween loops(int count, LoopType type = LoopType::Restart) const;
    // Jumps to the given value now, and tweens back to the present one. Say `relative` first.
    Tween from() const;
    // The given value is an offset from the present one.
    Tween relative(bool on = true) const;
    // The given time is a speed, in units a second.
    Tween speedBased(bool on = true) const;
    Tween unscaled(bool on = true) const;
    // With this off, a completed tween stays, to be restarted.
    Tween autoKill(bool on) const;
    // What `killTweens` and its kin know it by; its owner unless set.
    Tween target(const Trackable* identity) const;

    Tween onStart(Action<> callback) const;
    Tween onUpdate(Action<> callback) const;
    Tween onComplete(Action<> callback) const;
    // Runs when it is killed, which includes the end of one that kills itself on completing.
    Tween onKill(Action<> callback) const;

    // -- Building a sequence. A tween that is put into one belongs to it.

    Tween append(const Tween& tween) const;
    // Starts together with the one appended last.
    Tween join(const Tween& tween) const;
    Tween insert(float atSeconds, const Tween& tween) const;
    Tween appendInterval(float seconds) const;
    Tween appendCallback(Action<> callback) const;

    // -- Control

    void play() const;
    void pause() const;
    void restart() const;
    // Jumps to the end, with the callbacks on the way.
    void complete() const;
    void kill() const;

    // Not yet killed.
    bool active() const;
    bool playing() const;
    explicit operator bool() const { return active(); }

private:
    template <class Change>
    Tween with(const Change& change) const;

    std::weak_ptr<detail::TweenState> state_;
};

// Each of these may be left without an owner, and then runs to its end.
Tween sequence(const Trackable* owner = nullptr);
Tween tweenChannels(const Trackable* owner, std::function<Vec4()> get, std::function<void(const Vec4&)> set,
                    const Vec4& to, float seconds);

namespace detail {
inline Vec4 toChannels(float value) {
    return {value, 0, 0, 0};
}
inline Vec4 toChannels(Vec2 value) {
    return {value, 0, 0};
}
inline Vec4 toChannels(const Vec3& value) {
    return {value, 0};
}
inline Vec4 toChannels(const Color& value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T fromChannels(const Vec4& channels) {
    if constexpr (std::is_same_v<T, float>) {
        return channels.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {channels.x, channels.y, channels.z, channels.w};
    } else {
        return T(channels);
    }
}
}  // namespace detail

// A float, Vec2, Vec3 or Color, read by `get` and written by `set`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween tweenValue(const Trackable* owner, Get get, Set set, const std::type_identity_t<T>& to, float seconds) {
    return tweenChannels(
        owner, [get] { return detail::toChannels(get()); },
        [set](const Vec4& channels) { set(detail::fromChannels<T>(channels)); }, detail::toChannels(to), seconds);
}

Tween tweenFloat(const Trackable* owner, float from, float to, float seconds, std::function<void(float)> set);
// Rounds half to even, and ends exactly on `to`.
Tween tweenInt(const Trackable* owner, int from, int to, float seconds, std::function<void(int)> set);

// -- An object's transform. The object is the owner.

Tween tweenMove(const Handle<GameObject>& object, const Vec3& to, float seconds);
Tween tweenLocalMove(const Handle<GameObject>& object, const Vec3& to, float seconds);
Tween tweenLocalMoveX(const Handle<GameObject>& object, float to, float seconds);
Tween tweenLocalMoveY(const Handle<GameObject>& object, float to, float seconds);
Tween tweenScale(const Handle<GameObject>& object, const Vec3& to, float seconds);
Tween tweenScale(const Handle<GameObject>& object, float to, float seconds);
Tween tweenRotate(const Handle<GameObject>& object, const Vec3& to, float seconds, RotateMode mode = RotateMode::Fast);
Tween tweenLocalRotate(const Handle<GameObject>& object, const Vec3& to, float seconds,
                       RotateMode mode = RotateMode::Fast);
// From where it stands through the points, along straight segments; a linear ease gives an even speed.
Tween tweenPath(const Handle<GameObject>& object, std::vector<Vec3> points, float seconds);
Tween tweenLocalPath(const Handle<GameObject>& object, std::vector<Vec3> points, float seconds);

// -- All tweens of one target

void killTweens(const Trackable* target);
void pauseTweens(const Trackable* target);
void playTweens(const Trackable* target);
bool isTweening(const Trackable* target);

// The frame's tween step.
void advanceTweens();

}  // namespace engine
