// Two ways for a projectile ("fire-out") of the skill framework to move.
#pragma once

#include "battle/skill_parts/game_status.h"
#include "core/prelude.h"

namespace game {

// Homes in on a target. It sets out away from it, and swings round ever more sharply.
class FireOutMoveToTarget : public Component, public IGameStatus {
public:
    void fields(Fields& f) override;
    void update() override;
    void OnGamePause() override { _gamePause = true; }
    void OnGameResume() override { _gamePause = false; }

    const Handle<GameObject>& Target() const { return _target; }
    // Its speeds start again; a direction that it already has is kept.
    void setTarget(Handle<GameObject> target);

    float _initalMoveSpeed = 0;
    float _finalMoveSpeed = 0;
    float _moveSpeedAccelerateDuration = 0;
    float _initalAngularSpeed = 0;  // degrees a second, with the target at a right angle
    float _angularAccelerationSpeed = 0;

private:
    Vec2 offsetToTarget() const { return _target->position() - gameObject().position(); }

    Handle<GameObject> _target;
    Vec2 _currentDirection{0};
    float _currentMoveSpeed = 0;
    float _currentMoveAcceleration = 0;
    float _currentAngularSpeed = 0;
    bool _gamePause = false;
};

// Wanders, taking a new random direction after each stretch.
class FireOutRandomMove : public Component, public IGameStatus {
public:
    void fields(Fields& f) override;
    void onEnable() override { _velocity = GetRandomDirection(); }
    void update() override;
    void OnGamePause() override { _gamePause = true; }
    void OnGameResume() override { _gamePause = false; }

    // As long as its speed.
    Vec2 GetRandomDirection() const;

    float _moveSpeed = 0;
    // The lowest and the highest value of each component.
    Vec2 _xDirectionRandomRange{0};
    Vec2 _yDirectionRandomRange{0};
    float _moveDistanceSwitchDirection = 0;

private:
    Vec2 _velocity{0};
    float _currentMoveDistance = 0;
    bool _gamePause = false;
};

}  // namespace game
