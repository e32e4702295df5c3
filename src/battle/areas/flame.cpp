/*
 * Tracks the enemies inside a flame's box through trigger enter and exit, and damages them at a
 * fixed interval until the flame's time is spent. Every use has to start with setAttackView, which
 * sizes the box, works out the interval and lets update run. onDisable stops the ticks and empties
 * the list, so that nothing carries over to the next use.
 */
#include "battle/areas/flame.h"

#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "core/config_other.h"
#include "core/static_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace game {

void huoyanBullet::fields(Fields& f) {
    f("_collider2d", _collider2d);
    f("stretched", stretched);
}

void huoyanBullet::setAttackView(receivedDamageView rView, float distance) {
    constexpr float kSeconds = 2;
    const ConfigOther& tuning = ConfigOther::i();
    attackList.clear();
    _collider2d->setSize({StaticData::Instance().gridSizeW * tuning.gameScale, distance});
    // Half the length as offset puts the near edge on the object: a distance of 4 covers 0 to 4
    // instead of -2 to 2.
    _collider2d->setOffset({0, distance / 2});
    if (stretched) stretched->setLocalScale({stretched->localScale().x, distance, 1});

    // The first tick is due at once.
    hitJinage = currentCountTime = tuning.huoyanlongTimeHit;
    for (const heroAttackType& effect : rView.heroattackType) {
        // Each effect shortens what the one before has left: 0.5 with two values of 0.2 becomes
        // 0.4, then 0.32.
        if (effect.attackBuff == attackBuff::particleDouble) hitJinage -= hitJinage * effect.buffValue1;
    }
    continueTime = kSeconds;
    isBoom = rView.find(attackBuff::ExplosiveDamageForBurn) != nullptr;
    isActive = true;
    _receivedDamageView = std::move(rView);
}

void huoyanBullet::onTriggerEnter(Collider2D& other) {
    if (Handle<EnemyManager> enemy = touchedEnemy(other)) attackList.push_back(std::move(enemy));
}

// Whatever its layer: an enemy also leaves by changing that.
void huoyanBullet::onTriggerExit(Collider2D& other) {
    std::erase(attackList, other.gameObject().get<EnemyManager>());
}

void huoyanBullet::onDisable() {
    attackList.clear();
    isActive = false;
}

void huoyanBullet::update() {
    if (!isActive || isBattlePaused()) return;
    currentCountTime += Time::delta();
    if (currentCountTime < hitJinage) return;
    currentCountTime -= hitJinage;
    // Time is paid in whole intervals, so two seconds at 0.5 give four ticks. A pause costs
    // nothing, because update returns before it counts.
    continueTime -= hitJinage;
    // The loop walks an EnemyList built from attackList, not attackList itself, which the trigger
    // callbacks and onDisable change.
    for (const Handle<EnemyManager>& enemy : EnemyList(attackList)) {
        if (enemy && enemy->isInBattle()) scorch(*enemy);
    }
    if (continueTime <= 0) returnToPool(gameObject());
}

void huoyanBullet::scorch(EnemyManager& enemy) {
    // Checked before this tick's damage, so a burn that the packet itself brings can't set off an
    // explosion until a later tick.
    if (isBoom && enemy.isBurnState()) {
        battle().playParticleEffect("vfx_GoldenDragon_burn", enemy.position(), 1, 1);
        createHuoyanLongBoom(gameObject().position(), _receivedDamageView);
    }
    enemy.receivedDamage(_receivedDamageView);
    battle().playParticleEffect("vfx_GoldenDragon_hit", enemy.position(), hitJinage, 1);
}

}  // namespace game
