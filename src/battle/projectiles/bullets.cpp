/*
 * Turns trigger contacts into damage for four kinds of straight-flying shot. Each gets its packet
 * through setAttackView, moves by flyOrExpire in update, and hands the packet to the enemy it
 * touches. The two piercing kinds go through arm and countHit, which decide how many enemies they
 * outlast; the others pass through everything or end at a hit. Shots are pooled, so setAttackView
 * has to renew what the last flight left behind.
 */
#include "battle/projectiles/bullets.h"

#include "battle/areas/boom_trap.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "engine/scene/fields.h"

namespace game {

// ---- Arrows and bolts

void bulletMove::fields(Fields& f) {
    Projectile::fields(f);
    f("hitEffName", hitEffName);
    f("particleTime", particleTime);
}

void bulletMove::setAttackView(receivedDamageView rView, bool moveUp) {
    arm(std::move(rView));
    moveAward = moveUp;
    gameObject().setRotation(moveUp ? 0 : -180);
}

void bulletMove::update() {
    // The sign multiplies both axes of _velocity, so a velocity of (0, 8) flies up at 8 or down at
    // 8.
    flyOrExpire(Vec2(moveAward ? 1 : -1));
}

void bulletMove::onTriggerEnter(Collider2D& other) {
    const Handle<EnemyManager> enemy = touchedEnemy(other);
    // countHit clears isActive when it returns the shot to the pool, so a further contact of a
    // spent shot does no damage.
    if (!enemy || !isActive) return;
    enemy->receivedDamage(_receivedDamageView);
    showHit(hitEffName, *enemy, particleTime);
    countHit();
}

// ---- Aimed shots

void bulletMoveByNormalized::fields(Fields& f) {
    Projectile::fields(f);
    f("hitName", hitName);
    f("hitTime", hitTime);
}

void bulletMoveByNormalized::setAttackView(receivedDamageView rView, Vec3 direction) {
    // Has to be read before the packet is moved into arm.
    isBoom = rView.find(attackBuff::ExplosiveDamageForBurn) != nullptr;
    // Clears what an earlier flight set, so setNormalized takes effect only when called after
    // this.
    lookAt = false;
    moveNormalized = direction;
    arm(std::move(rView));
}

void bulletMoveByNormalized::update() {
    if (lookAt) lookAtMovePos();
    flyOrExpire(moveNormalized);
}

void bulletMoveByNormalized::lookAtMovePos() {
    gameObject().setRotation(angleOf(moveNormalized * _velocity));
}

void bulletMoveByNormalized::onTriggerEnter(Collider2D& other) {
    const Handle<EnemyManager> enemy = touchedEnemy(other);
    if (!enemy || !isActive || exceptObj == &enemy->gameObject()) return;
    showHit(hitName, *enemy, hitTime);
    enemy->receivedDamage(_receivedDamageView);
    // The blast needs both the packet's buff and an enemy that is burning once this hit has been
    // dealt.
    if (isBoom && enemy->isBurnState()) createHuoyanLongBoom(gameObject().position(), _receivedDamageView);
    if (!enemy->isHealth()) createBoomTrap(enemy->position());
    countHit();
}

void bulletMoveByNormalized::createBoomTrap(Vec3 createPos) {
    if (!_receivedDamageView.find(attackBuff::boomTrap) || !battle().checkBoomTrapCanCreate()) return;
    // The lambda carries its own copy of the packet, so the trap's damage doesn't depend on what
    // this shot holds later.
    const auto lay = [packet = _receivedDamageView](boomTrap& trap) {
        trap.setInit(packet);
        battle().addBoomTrapNum(trap);
    };
    launch<boomTrap>("Assets/GameObj/Hero/105_leishou/boomTrap", createPos, this, lay);
}

// ---- Bullets that nothing stops

void bulletCat::fields(Fields& f) {
    Projectile::fields(f);
    f("hitEffName", hitEffName);
    f("particleTime", particleTime);
}

void bulletCat::onEnable() {
    Projectile::onEnable();
    // Out of the pool it is harmless until setAttackView arms it, so that call must follow the
    // enabling.
    isActive = false;
}

void bulletCat::setAttackView(receivedDamageView rView, float maxDistance, Vec3 direction) {
    _receivedDamageView = std::move(rView);
    _maxDistance = maxDistance;
    moveNormalized = direction;
    isActive = true;
}

void bulletCat::onTriggerEnter(Collider2D& other) {
    const Handle<EnemyManager> enemy = touchedEnemy(other);
    if (!enemy || !isActive) return;
    enemy->receivedDamage(_receivedDamageView);
    showHit(hitEffName, *enemy, particleTime);
}

// ---- Plain arrows

void bulletMoveGongjian::onTriggerEnter(Collider2D& other) {
    const Handle<EnemyManager> enemy = touchedEnemy(other);
    if (!enemy) return;
    enemy->receivedDamage(_receivedDamageView);
    returnToPool(gameObject());
}

}  // namespace game
