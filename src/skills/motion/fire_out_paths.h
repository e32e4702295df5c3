// Projectile movers that lay out a curve and let a tween carry them along it.
#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "skills/motion/fire_out_flights.h"

namespace game {

class FireOutPathFlight : public FireOutFlight {
public:
    // Tweens go on while their object is parked, and this one would move and free the next flight.
    void onDisable() override { _pathAnim.kill(); }
    void OnGamePause() override { _pathAnim.pause(); }
    void OnGameResume() override { _pathAnim.play(); }

protected:
    Tween follow(std::vector<Vec3> wayPoints, float seconds);

    Tween _pathAnim;
};

// Out along one curve and back along another, from where it stands when it is enabled.
class FireOutBezierPingPongMove : public FireOutPathFlight {
public:
    void fields(Fields& f) override;
    void onEnable() override { InitBezier(); }
    // A caller that moves it afterwards lays the path out again with this.
    void InitBezier();

    Vec2 _velocity{0};  // only its direction counts
    float _backDistance = 0;
    float _moveTime = 0;
    // Offsets from the start.
    std::vector<Vec2> _toControlPoints;
    std::vector<Vec2> _backControlPoints;
    int SegmentCount = 20;

private:
    std::vector<Vec3> curve(const Vec3& from, const std::vector<Vec2>& controlOffsets, const Vec3& to) const;
};

// A lob ("projectical") to a point, where it stays until somebody frees it.
class FireOutProjecticalMove : public FireOutPathFlight {
public:
    void fields(Fields& f) override;
    void DoStart();
    // Whether the last flight has landed.
    bool End() const { return _end; }

    Vec2 TargetPosition{0};
    float MoveSpeed = 0;
    // Where the arc bends, back from and above the target, as shares of the way in x and in y.
    float width = 0;
    float height = 0;

private:
    int _segmentNumber = 25;  // for each unit of distance
    bool _end = false;
};

}  // namespace game
