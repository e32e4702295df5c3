// Base of the components that make an enemy move or give it a trait. They run from the start of its fight until its
// death, except while the game is paused or something blocks them.
#pragma once

#include "skills/units/unit_interfaces.h"

namespace game {

class EnemyAIBase : public Component, public IEnemyAI, public IGameStatus {
public:
    // Throws when the object has no Enemy.
    Enemy& Owner();

    // An override also forgets what the enemy's last life has left in it.
    void OnStartFight() override;
    void OnDied(bool /*forced*/) override { setEnabled(false); }
    void OnSpeedRateChanged(float /*speedRate*/) override {}
    void OnGamePause() override { _gamePause = true; }
    void OnGameResume() override { _gamePause = false; }
    void onEnable() override { _gamePause = false; }
    void update() final;

    // How many things hold it still.
    int Block = 0;

protected:
    virtual void OnUpdate() {}
    void moveBy(Vec2 step) { gameObject().setPosition(gameObject().position() + toVec3(step)); }

private:
    Handle<Enemy> _owner;
    bool _gamePause = false;
};

}  // namespace game
