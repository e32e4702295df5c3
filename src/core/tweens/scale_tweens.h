// Tweens that scale an object.
#pragma once

#include "core/tweens/ani_base.h"

namespace game {

// All three axes alike.
class AniScale : public AniNumber<AniScale, GameObject> {
public:
    void MyUpdata(float value) override { gameObject().setLocalScale(value); }
};

// One axis; the other two are held as they were at the start.
template <class Self, int Axis>
class AniScaleAxis : public AniNumber<Self, GameObject> {
public:
    void OnPlay(const Handle<GameObject>& go, float start, float end, const AniTiming& timing) {
        scale_ = go->localScale();
        AniNumber<Self, GameObject>::OnPlay(go, start, end, timing);
    }
    void MyUpdata(float value) override {
        scale_[Axis] = value;
        this->gameObject().setLocalScale(scale_);
    }

private:
    Vec3 scale_{};
};

class AniScaleX : public AniScaleAxis<AniScaleX, 0> {};
class AniScaleY : public AniScaleAxis<AniScaleY, 1> {};

// To a scale in the world. The object must have a parent.
class AniScaleGlobal : public AniTowards<AniScaleGlobal> {
public:
    void OnPlay(Vec3 scale, const AniTiming& timing);
    void MyUpdata(float value) override;
};

}  // namespace game
