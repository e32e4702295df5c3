/*
 * Finds the enemy that a component belongs to and runs the component's step only while nothing
 * holds it.
 */
#include "skills/motion/enemy_ai_base.h"

#include "skills/units/enemy.h"

namespace game {

Enemy& EnemyAIBase::Owner() {
    if (!_owner) _owner = gameObject().get<Enemy>();
    return *_owner;
}

void EnemyAIBase::OnStartFight() {
    // A block left over from the last life would keep it still.
    Block = 0;
    _gamePause = false;
    setEnabled(true);
}

void EnemyAIBase::update() {
    if (!_gamePause && Block <= 0) OnUpdate();
}

}  // namespace game
