// Projectile movers that take a step every frame, and two helpers for any projectile. A flight that is over hands its
// object back to the asset manager.
#pragma once

#include "battle/skill_parts/game_status.h"
#include "core/prelude.h"

namespace game {

class FireOutFlight : public Component, public IGameStatus {
public:
    void OnGamePause() override { _gamePause = true; }
    void OnGameResume() override { _gamePause = false; }

protected:
    // One frame's way at that velocity; gives its length.
    float fly(Vec2 velocity);
    void freeObject();

    bool _gamePause = false;
};

// Straight ahead.
class FireOutAutoMove : public FireOutFlight {
public:
    void fields(Fields& f) override;
    void onEnable() override;
    void update() override;

    Vec2 Velocity{0};
    float MaxDistance = 10;

private:
    float _distance = 0;
};

// Out and back. The next flight keeps the reversed velocity unless it is given another.
class FireOutPingPongMove : public FireOutFlight {
public:
    void fields(Fields& f) override;
    void onEnable() override;
    void update() override;

    Vec2 Velocity{0};
    float BackDistance = 0;

private:
    float _moveDistance = 0;
    bool _isBack = false;
};

// Spirals out from a centre, circles it, and spirals in. Angles are in degrees, clockwise from straight up.
class FireOutCircleMove : public FireOutFlight {
public:
    void fields(Fields& f) override;
    void update() override;

    // Starts a flight from the settings below.
    void Setup();
    void InitializePosition(Vec2 center, float angle);
    // Also zeroes the settings: the next flight needs all of them again.
    void Recycle();

    float AngularSpeed = 0;
    float Radius = 0;
    float RadiusVarietySpeed = 5;  // of spiralling; 0 begins and ends on the circle
    float StartAngle = 0;
    float Duration = 0;
    Vec2 Center{0};

private:
    static constexpr float kSmallestRadius = 0.01f;

    float _curDuration = 0;
    Vec2 _localDiraction{0};
    bool _initialized = false;
    bool _start = false;  // spiralling out
    bool _end = false;    // spiralling in
    float _currentRadius = kSmallestRadius;
    Vec2 _center{0};
};

// Frees its object after a time. Its pause holds all of the object's tweens.
class FireOutAutoRecycle : public FireOutFlight {
public:
    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void OnGamePause() override;
    void OnGameResume() override;
    void Recycle() { freeObject(); }

private:
    float _delayRecycle = 0;
};

// Turns its object's top the way that it is moving.
class SyncRotation : public Component {
public:
    void start() override { _previousPosition = gameObject().position(); }
    void update() override;

private:
    Vec2 _previousPosition{0};
};

}  // namespace game
