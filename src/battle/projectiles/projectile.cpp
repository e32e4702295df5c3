/*
 * Steps a shot along its direction, adds up the distance covered, and returns it to the pool when
 * its range or its piercing is used up.
 */
#include "battle/projectiles/projectile.h"

#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "engine/scene/fields.h"

namespace game {

void Projectile::fields(Fields& f) {
    f("_velocity", _velocity);
    f("_maxDistance", _maxDistance);
}

bool Projectile::fly(Vec2 direction) {
    if (isBattlePaused()) return false;
    offset = direction * _velocity * Time::delta();
    _distance += glm::length(offset);
    gameObject().setPosition(gameObject().position() + toVec3(offset));
    // Tested after the move, so the last step may overshoot. With a speed of 10 and frames of 0.02
    // s, each step is 0.2 and a range of 10 lasts about 50 frames.
    return _distance >= _maxDistance;
}

void Projectile::flyOrExpire(Vec2 direction) {
    if (fly(direction)) returnToPool(gameObject());
}

void Projectile::showHit(const std::string& effectName, const EnemyManager& enemy, float seconds) const {
    if (!effectName.empty()) battle().playParticleEffect(effectName, enemy.position(), seconds, 1);
}

void PiercingProjectile::arm(receivedDamageView packet) {
    // Points into the packet, so it must be read before the move below.
    const heroAttackType* pierce = packet.find(attackBuff::penetrate);
    ispenetrateNum = pierce ? toInt(pierce->buffValue1) : 0;
    penetrateNum = 0;
    isActive = true;
    _receivedDamageView = std::move(packet);
}

void PiercingProjectile::countHit() {
    // With a pierce of 2, hits 1 and 2 return here and the third ends the flight; with 0 the first
    // does.
    if (++penetrateNum <= ispenetrateNum) return;
    isActive = false;
    returnToPool(gameObject());
}

}  // namespace game
