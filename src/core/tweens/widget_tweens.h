// Tweens of the screens' widgets: fills, sizes, scroll positions and rolling numbers.
#pragma once

#include "core/tweens/ani_base.h"

namespace engine {
class Image;
class Label;
class ScrollRect;
}  // namespace engine

namespace game {

class AniImageFill : public AniNumber<AniImageFill, Image> {
public:
    // Starts anew, draining from full, with the same callback.
    void refreshFill(float dur);
    void MyUpdata(float amount) override;
};

// Shows "1,234".
class AniRollInt : public AniNumber<AniRollInt, Label> {
public:
    void MyUpdata(float value) override;
};

// Shows "1,234.50".
class AniRollFloat : public AniNumber<AniRollFloat, Label> {
public:
    void MyUpdata(float value) override;
};

class AniScrollRectHor : public AniNumber<AniScrollRectHor, ScrollRect> {
public:
    void MyUpdata(float position) override;
};

class AniScrollRectVer : public AniNumber<AniScrollRectVer, ScrollRect> {
public:
    void MyUpdata(float position) override;
};

// The size delta of the object's rectangle.
class AniSize : public AniBase {
public:
    static void Create(const Handle<GameObject>& go, float startX, float startY, float endX, float endY,
                       const AniTiming& timing);
    void OnPlay(Vec2 start, Vec2 end, const AniTiming& timing);
    void MyUpdata(float value) override;

private:
    Vec2 m_start{};
    Vec2 m_end{};
};

}  // namespace game
