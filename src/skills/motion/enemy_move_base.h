// Base of an enemy's movers. A mover may wait before it sets out, may move only within a window of time that can
// repeat, and gives way to pushes.
#pragma once

#include "skills/motion/enemy_ai_base.h"

namespace game {

class EnemyMoveBase : public EnemyAIBase, public IEnemyMoveInitiator {
public:
    void fields(Fields& f) override;
    // It waits for the fight.
    void awake() override { setEnabled(false); }
    void onEnable() override;
    void OnStartFight() override;

    bool MainInitiator() const override { return _mainInitiator; }
    // Most movers leave the enemy where it is.
    Vec2 InitMove(const Board&, float /*targetColumn*/, float /*targetRow*/) override { return Vec2(0); }

    // Pushes the enemy back up the field for at most a second. Each push makes it resist the next more.
    void AddForce(float force);
    float GetLoopedTimer() const { return std::fmod(_fullTimer - _delay, _duration + _loopCD); }

protected:
    void OnUpdate() override;
    // Before the first move after each enabling.
    virtual void PrepareMove() {}
    virtual void OnPushForce(float deltaTime);
    virtual void OnMove(float deltaTime) = 0;
    void walkDown(float deltaTime);

private:
    bool isInWindow() const;

    bool _endless = true;
    float _duration = 1;
    float _delay = 0;
    bool _loop = false;
    float _loopCD = 0;
    bool _mainInitiator = false;
    float _pushThreshold = 0.05f;
    float PushResistance = 0;  // gained with each push

    float _fullTimer = 0;
    bool _moveStarted = false;
    float _pushForce = 0;
    float _attenuateValue = 0;  // the seconds of push that are left, and its strength
    float _pushResistance = 0;
};

}  // namespace game
