// Tweens that move an object.
#pragma once

#include "core/tweens/ani_base.h"

namespace game {

// To a world position.
class Ani2Pos : public AniBase {
public:
    // With `uniformIsSpeed` the duration follows from the distance and `speedPos`.
    static void Create(const Handle<GameObject>& go, Vec3 pos, AniTiming timing, bool uniformIsSpeed = false);
    // World units a second, for all of these tweens.
    static float& speedPos();

    void OnPlay(Vec3 pos, const AniTiming& timing);
    // Starts anew from where it is. The latest `Create`, of any object, decides whether at `speedPos`.
    void setEndPos(Vec3 endPos);
    void MyUpdata(float value) override;

private:
    Vec3 m_start{};
    Vec3 m_end{};
    AniTiming timing_;
};

// From one local position to another.
class AniLp2Lp : public AniBetween<AniLp2Lp> {
public:
    void MyUpdata(float value) override;
};

// Moves `start` to where `end` stands now.
class AniTr2Tr : public AniBetween<AniTr2Tr> {
public:
    static void Create(const Handle<GameObject>& start, const Handle<GameObject>& end, const AniTiming& timing);
    void MyUpdata(float value) override;
};

// A hop of `upY` that lands at the height `targetY`, up to `moveDis` away in a random direction.
class AniBezierDrop : public AniBase {
public:
    static void Create(const Handle<GameObject>& go, float upY, float targetY, float moveDis, const AniTiming& timing);
    void OnPlay(float upY, float targetY, float moveDis, const AniTiming& timing);
    void MyUpdata(float value) override;

private:
    Vec3 m_start{};
    Vec3 m_high{};
    Vec3 m_end{};
};

// To a world position. Its control point lies midway, so the path is straight; `minPos` is not used.
class AniBezierLeftAndRight : public AniBase {
public:
    static void Create(const Handle<GameObject>& go, Vec3 minPos, Vec3 endPos, const AniTiming& timing);
    void OnPlay(Vec3 minPos, Vec3 endPos, const AniTiming& timing);
    void MyUpdata(float value) override;

private:
    Vec3 m_start{};
    Vec3 m_mid{};
    Vec3 m_end{};
};

// By an offset, on top of whatever else moves the object.
template <class Self>
class AniByOffset : public AniTowards<Self> {
public:
    void OnPlay(Vec3 offset, const AniTiming& timing) {
        m_offset = offset;
        this->playDeltas(timing);
    }

protected:
    Vec3 m_offset{};
};

// Along the parent's axes.
class AniOffect : public AniByOffset<AniOffect> {
public:
    void MyUpdata(float change) override;
};

// Along the object's own axes.
class AniTranslate : public AniByOffset<AniTranslate> {
public:
    void MyUpdata(float change) override;
};

}  // namespace game
