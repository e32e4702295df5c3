/*
 * Arms a trap with a blast packet taken from a hit, then spends it on the first enemy to touch the
 * trap. Radius and packet stay as they were until setInit runs, so a reused trap needs that call
 * first.
 */
#include "battle/areas/boom_trap.h"

#include "battle/enemy_manager.h"
#include "battle/game_controller.h"

namespace game {

void boomTrap::setInit(const receivedDamageView& rview) {
    const heroAttackType* blast = rview.find(attackBuff::boomTrap);
    // Without the effect, radius and damage both become 0. A buffValue2 of 0.5 on an attack of 100
    // gives a blast of 50.
    boomTranRange = blast ? blast->buffValue1 : 0;
    _receivedDamageView = rview.derived(blast ? toInt(blast->buffValue2 * rview.attackAggressivity) : 0);
}

void boomTrap::onTriggerEnter(Collider2D& other) {
    if (!touchedEnemy(other)) return;
    const Vec3 at = gameObject().position();
    damageEnemiesInCircle(at, boomTranRange, _receivedDamageView);
    battle().playParticleEffect("lieren_baozhachufa", at, 1, 1);
    battle().removeBoomTrapNum(this);
    returnToPool(gameObject());
}

}  // namespace game
