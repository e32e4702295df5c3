// The tweens of an object's transform.
#include "engine/anim/tween.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

using Getter = Vec3 (*)(const GameObject&);
using Setter = void (GameObject::*)(const Vec3&);

// These wrappers give the getters one signature, so that each can be passed as a plain function
// pointer beside the setter of the same space.
Vec3 worldPositionOf(const GameObject& object) {
    return object.position();
}
Vec3 localPositionOf(const GameObject& object) {
    return object.localPosition();
}
Vec3 localScaleOf(const GameObject& object) {
    return object.localScale();
}
Vec3 worldAnglesOf(const GameObject& object) {
    return object.eulerAngles();
}
Vec3 localAnglesOf(const GameObject& object) {
    return object.localEulerAngles();
}

// The raw pointers are safe: a tween never moves once its owner has died.
Tween tweenVector(GameObject* object, Getter get, Setter set, const Vec3& to, float seconds) {
    return tweenValue(
        object, [=] { return get(*object); }, [=](const Vec3& value) { (object->*set)(value); }, to, seconds);
}

Tween tweenLocalAxis(GameObject* object, int axis, float to, float seconds) {
    // Reads the whole position again at each step and replaces one axis, so that an X and a Y
    // tween can run on the same object together.
    const auto set = [=](float value) {
        Vec3 position = object->localPosition();
        position[axis] = value;
        object->setLocalPosition(position);
    };
    return tweenValue(
        object, [=] { return object->localPosition()[axis]; }, set, to, seconds);
}

Tween tweenAngles(GameObject* object, Getter get, Setter set, const Vec3& to, float seconds, RotateMode mode) {
    // Both "Add" modes take the same way: `to` is an offset on the Euler angles. `FastBeyond360`
    // takes `to` as the goal itself, so going from 350 to 10 turns back through 340 degrees.
    if (mode != RotateMode::Fast) {
        return tweenVector(object, get, set, to, seconds).relative(mode != RotateMode::FastBeyond360);
    }
    // The same pose, written within half a turn of the goal.
    const auto nearGoal = [=] {
        Vec3 angles = get(*object);
        // The remainder lies between -180 and 180. With 350 now and 10 as the goal it is 340 - 360
        // = -20, so the tween starts at -10 and turns by 20 degrees.
        for (int axis = 0; axis < 3; ++axis) angles[axis] = to[axis] + std::remainder(angles[axis] - to[axis], 360.0f);
        return angles;
    };
    return tweenValue(
        object, nearGoal, [=](const Vec3& value) { (object->*set)(value); }, to, seconds);
}

// Walks the segments, taking the length of each from the distance until the rest falls inside one.
// With segments of 3 and 4, a distance of 5 leaves 2, which is halfway along the second. The path
// must hold at least one point.
Vec3 pointAlong(const std::vector<Vec3>& path, float distance) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        // At a distance of zero or more, a segment of no length fails this test, so repeated
        // points are passed over without a division by zero.
        if (distance < length) return lerpClamped(path[i - 1], path[i], distance / length);
        distance -= length;
    }
    return path.back();
}

// The tween runs over the distance covered, so that it can be speed-based.
Tween tweenAlong(GameObject* object, Getter get, Setter set, std::vector<Vec3> path, float seconds) {
    // The start is read here, when the tween is made, and not at its first move. With a delay, the
    // object sets off from where it stood at this call. It also means that the path is never
    // empty.
    path.insert(path.begin(), get(*object));
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    // The tweened value is the distance, from 0 to `length`, so a speed-based tween of speed 2
    // over a path of 7 takes 3.5 seconds. An ease that overshoots the end stays on the last point.
    return tweenFloat(object, 0, length, seconds, [=, path = std::move(path)](float distance) {
        (object->*set)(distance >= length ? path.back() : pointAlong(path, distance));
    });
}

}  // namespace

Tween tweenMove(const Handle<GameObject>& object, const Vec3& to, float seconds) {
    return tweenVector(&*object, worldPositionOf, &GameObject::setPosition, to, seconds);
}

Tween tweenLocalMove(const Handle<GameObject>& object, const Vec3& to, float seconds) {
    return tweenVector(&*object, localPositionOf, &GameObject::setLocalPosition, to, seconds);
}

Tween tweenLocalMoveX(const Handle<GameObject>& object, float to, float seconds) {
    return tweenLocalAxis(&*object, 0, to, seconds);
}

Tween tweenLocalMoveY(const Handle<GameObject>& object, float to, float seconds) {
    return tweenLocalAxis(&*object, 1, to, seconds);
}

Tween tweenScale(const Handle<GameObject>& object, const Vec3& to, float seconds) {
    return tweenVector(&*object, localScaleOf, &GameObject::setLocalScale, to, seconds);
}

Tween tweenScale(const Handle<GameObject>& object, float to, float seconds) {
    // Fills all three axes with the one number.
    return tweenScale(object, Vec3(to), seconds);
}

Tween tweenRotate(const Handle<GameObject>& object, const Vec3& to, float seconds, RotateMode mode) {
    return tweenAngles(&*object, worldAnglesOf, &GameObject::setEulerAngles, to, seconds, mode);
}

Tween tweenLocalRotate(const Handle<GameObject>& object, const Vec3& to, float seconds, RotateMode mode) {
    return tweenAngles(&*object, localAnglesOf, &GameObject::setLocalEulerAngles, to, seconds, mode);
}

Tween tweenPath(const Handle<GameObject>& object, std::vector<Vec3> points, float seconds) {
    return tweenAlong(&*object, worldPositionOf, &GameObject::setPosition, std::move(points), seconds);
}

Tween tweenLocalPath(const Handle<GameObject>& object, std::vector<Vec3> points, float seconds) {
    return tweenAlong(&*object, localPositionOf, &GameObject::setLocalPosition, std::move(points), seconds);
}

}  // namespace engine
