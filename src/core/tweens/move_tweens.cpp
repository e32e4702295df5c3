/*
 * Turns a tween's progress into a position. Most of the classes store a start and an end before
 * they play, and `MyUpdata` then blends between them, along a line or a quadratic Bezier curve.
 * The two offset tweens have no fixed ends and add a share of their offset to wherever the object
 * is at that step. `Ani2Pos` keeps its speed and its speed flag in one global settings object that
 * all its instances share.
 */
#include "core/tweens/move_tweens.h"

#include "core/tweens/tween_functions.h"

namespace game {
using namespace Commonfun;

namespace {

struct Ani2PosSettings {
    bool _uniformIsSpeed = false;
    float speedPos = 6;
};

}  // namespace

void Ani2Pos::Create(const Handle<GameObject>& go, Vec3 pos, AniTiming timing, bool uniformIsSpeed) {
    // A way of 12 units at the default speed of 6 takes 2 seconds. `timing` is a copy, so the
    // caller's own duration stays as it was.
    if (uniformIsSpeed) timing.dur = glm::distance(go->position(), pos) / speedPos();
    global<Ani2PosSettings>()._uniformIsSpeed = uniformIsSpeed;
    go->add<Ani2Pos>()->OnPlay(pos, timing);
}

float& Ani2Pos::speedPos() {
    return global<Ani2PosSettings>().speedPos;
}

void Ani2Pos::OnPlay(Vec3 pos, const AniTiming& timing) {
    timing_ = timing;
    m_start = gameObject().position();
    m_end = pos;
    playValues(timing_);
}

void Ani2Pos::setEndPos(Vec3 endPos) {
    // Ends the current run before `OnPlay` starts another on the same component.
    unschedule();
    // When the flag is off, the previous duration is used again, however long or short the new way
    // is.
    if (global<Ani2PosSettings>()._uniformIsSpeed)
        timing_.dur = glm::distance(gameObject().position(), endPos) / speedPos();
    OnPlay(endPos, timing_);
}

void Ani2Pos::MyUpdata(float value) {
    // The blend is not clamped, so a curve that rises above 1 carries the object past `m_end` for
    // a while.
    gameObject().setPosition(Vector3Lerp(m_start, m_end, value));
}

void AniLp2Lp::MyUpdata(float value) {
    gameObject().setLocalPosition(Vector3Lerp(m_start, m_end, value));
}

void AniTr2Tr::Create(const Handle<GameObject>& start, const Handle<GameObject>& end, const AniTiming& timing) {
    AniBetween::Create(start, start->position(), end->position(), timing);
}

void AniTr2Tr::MyUpdata(float value) {
    gameObject().setPosition(Vector3Lerp(m_start, m_end, value));
}

void AniBezierDrop::Create(const Handle<GameObject>& go, float upY, float targetY, float moveDis,
                           const AniTiming& timing) {
    go->add<AniBezierDrop>()->OnPlay(upY, targetY, moveDis, timing);
}

void AniBezierDrop::OnPlay(float upY, float targetY, float moveDis, const AniTiming& timing) {
    constexpr float kInnerRing = 0.7f;
    constexpr float kApexShare = 0.4f;
    m_start = gameObject().position();
    // The hole takes 0.7 of the disc's area, not of its radius. With a `moveDis` of 10 the landing
    // point is therefore about 8.4 to 10 units away.
    const Vec3 landing = RandonCircularXZ(m_start, moveDis, kInnerRing);
    m_end = {landing.x, targetY, landing.z};
    // This is a control point, which pulls the curve without lying on it. From height 0 to a
    // `targetY` of 0 with an `upY` of 4, the path is highest at t = 0.5, at a height of 2.
    m_high = Vector3Lerp(m_start, landing, kApexShare) + Vec3(0, upY, 0);
    playValues(timing);
}

void AniBezierDrop::MyUpdata(float value) {
    gameObject().setPosition(Bezier_2(m_start, m_high, m_end, value));
}

void AniBezierLeftAndRight::Create(const Handle<GameObject>& go, Vec3 minPos, Vec3 endPos, const AniTiming& timing) {
    go->add<AniBezierLeftAndRight>()->OnPlay(minPos, endPos, timing);
}

void AniBezierLeftAndRight::OnPlay(Vec3 /*minPos*/, Vec3 endPos, const AniTiming& timing) {
    m_start = gameObject().position();
    m_end = endPos;
    m_mid = (m_start + m_end) / 2.0f;
    playValues(timing);
}

void AniBezierLeftAndRight::MyUpdata(float value) {
    gameObject().setPosition(Bezier_2(m_start, m_mid, m_end, value));
}

void AniOffect::MyUpdata(float change) {
    gameObject().setLocalPosition(gameObject().localPosition() + m_offset * change);
}

void AniTranslate::MyUpdata(float change) {
    gameObject().translate(m_offset * change);
}

}  // namespace game
