// Tweens that turn an object ("Rat" is short for rotate). They blend Euler angles as numbers, never the short way
// round.
#pragma once

#include "core/tweens/ani_base.h"

namespace game {

// To local angles.
class AniLocalRat : public AniTowards<AniLocalRat> {
public:
    void OnPlay(Vec3 angles, const AniTiming& timing);
    void MyUpdata(float value) override;
};

// From one set of local angles to another.
class AniLocalRat2Rat : public AniBetween<AniLocalRat2Rat> {
public:
    void MyUpdata(float value) override;
};

// To world angles. The classes below differ mostly in name, so that `Shop` can tell them apart.
template <class Self>
class AniWorldAngles : public AniTowards<Self> {
public:
    void OnPlay(Vec3 angles, const AniTiming& timing) {
        this->m_start = this->gameObject().eulerAngles();
        this->m_end = angles;
        this->playValues(timing);
    }
    void MyUpdata(float value) override {
        this->gameObject().setEulerAngles(lerpUnclamped(this->m_start, this->m_end, value));
    }
};

class AniRotate : public AniWorldAngles<AniRotate> {};
class AniRatAngle : public AniWorldAngles<AniRatAngle> {};

// Always on scaled time.
class AniRat : public AniWorldAngles<AniRat> {
public:
    void OnPlay(Vec3 angles, AniTiming timing);
};

// Takes its progress from the game's clock, not from its own, so that all such tweens swing together.
class AniRatAngleSync : public AniWorldAngles<AniRatAngleSync> {
public:
    void MyUpdata(float value) override;
};

}  // namespace game
