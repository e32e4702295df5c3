// Base of the game's own small tweens. `Create` adds a component to the target's object; the component has the
// scheduler drive it, and destroys itself after its callback. Motion is linear unless a curve is given.
//
//   AniScale::Create(hero, 0.5f, 1, {.dur = 0.5f, .callBack = {this, &Board::landed}});
//   AniBase::Shop<AniScale>(hero);
//
// A second tween of the same class runs beside the first, so stop that one before restarting a move or a fade.
// A tween goes on while its object is inactive or pooled, and ends without its callback when that is destroyed.
#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/base/curve.h"

namespace game {

// The arguments that all tweens share.
struct AniTiming {
    float dur = 0;
    float delay = 0;
    Action<> callBack{};
    std::optional<Curve> curve{};
    bool isLoop = false;
    bool isIgnoreTime = false;  // runs on unscaled time
};

class AniBase : public Component {
public:
    // Stops ("shop") the object's first running tween of that class where it stands, without its callback.
    template <class T>
    static void Shop(const Handle<GameObject>& object) {
        for (const Handle<T>& tween : object->getAll<T>()) {
            if (!tween->over_) return tween->stop();
        }
    }

    virtual void End();
    // Applies the value of this frame.
    virtual void MyUpdata(float /*value*/) {}

    Action<> m_callBack;

protected:
    // Hands `MyUpdata` the values from `start` to `end`, or the changes of progress.
    void playValues(const AniTiming& timing, float start = 0, float end = 1);
    void playDeltas(const AniTiming& timing);
    // Takes the tween out of the scheduler, as before playing it anew.
    void unschedule();

private:
    void stop();

    // The component lingers until the end of the frame, and `Shop` must look past it.
    bool over_ = false;
};

// A tween that runs one number of its target, a component or an object, from `start` to `end`.
template <class Self, class Target>
class AniNumber : public AniBase {
public:
    static void Create(const Handle<Target>& target, float start, float end, const AniTiming& timing) {
        if constexpr (std::is_same_v<Target, GameObject>) {
            target->template add<Self>()->OnPlay(target, start, end, timing);
        } else {
            target->gameObject().template add<Self>()->OnPlay(target, start, end, timing);
        }
    }

    void OnPlay(const Handle<Target>& target, float start, float end, const AniTiming& timing) {
        m_target = target;
        playValues(timing, start, end);
    }

protected:
    Handle<Target> m_target;
};

// A tween of its object that is given one vector: where to end, or how far to go.
template <class Self>
class AniTowards : public AniBase {
public:
    static void Create(const Handle<GameObject>& go, Vec3 vector, const AniTiming& timing) {
        go->add<Self>()->OnPlay(vector, timing);
    }
    static void Create(const Handle<GameObject>& go, float x, float y, float z, const AniTiming& timing) {
        Create(go, Vec3(x, y, z), timing);
    }

protected:
    Vec3 m_start{};
    Vec3 m_end{};
};

// A tween of its object between two given vectors.
template <class Self>
class AniBetween : public AniBase {
public:
    static void Create(const Handle<GameObject>& go, Vec3 start, Vec3 end, const AniTiming& timing) {
        go->add<Self>()->OnPlay(start, end, timing);
    }
    static void Create(const Handle<GameObject>& go, float x, float y, float z, float x1, float y1, float z1,
                       const AniTiming& timing) {
        Create(go, Vec3(x, y, z), Vec3(x1, y1, z1), timing);
    }

    void OnPlay(Vec3 start, Vec3 end, const AniTiming& timing) {
        m_start = start;
        m_end = end;
        playValues(timing);
    }

protected:
    Vec3 m_start{};
    Vec3 m_end{};
};

}  // namespace game
