/*
 * Flies a bomb to a fixed spot and turns one damage packet into a blast, bomblets and burning
 * ground. setAttackView splits the packet: effects that shape the bomb become fields, and the rest
 * stay for the enemies it hits. setTarget fixes the course and starts the flight, which update
 * carries on until explode spends the stored values and returns the bomb to its pool. Both setters
 * must be called for each throw, as a reused bomb still holds values of the last one.
 */
#include "battle/projectiles/bomb.h"

#include "battle/areas/lingering_areas.h"
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/projectiles/bullets.h"
#include "core/config_other.h"
#include "engine/scene/fields.h"

namespace game {

void bulletMoveTarget::fields(Fields& f) {
    Projectile::fields(f);
    f("attckRange", attckRange);
    f("boomStr", boomStr);
}

void bulletMoveTarget::setTarget(GameObject& obj) {
    const Vec3 targetObjPos = obj.position();
    exceptObj = obj;
    beginMove = true;
    tempnormalized = headingTo(gameObject().position(), targetObjPos);
    // Measured in the plane, so a difference in depth does not lengthen the flight: from (0, 0) to
    // (3, 4) it is 5. This replaces the constructor's default.
    _maxDistance = glm::length(Vec2(targetObjPos - gameObject().position()));
}

void bulletMoveTarget::setAttackView(receivedDamageView rView) {
    // absorb adds to this, so it has to start from the plain radius at each throw.
    tempAttackRange = attckRange;
    boomNums = 0;
    hadBurnObj = false;
    // The predicate also does the work: absorb stores an effect in the fields, and its true drops
    // the effect from the packet.
    std::erase_if(rView.heroattackType, [this](const heroAttackType& effect) { return absorb(effect); });
    _receivedDamageView = std::move(rView);
}

bool bulletMoveTarget::absorb(const heroAttackType& effect) {
    switch (effect.attackBuff) {
        case attackBuff::addRange: tempAttackRange += effect.buffValue1; return true;
        // Taken from the plain radius, so the order of effects does not matter: 0.5 with 0.2 added
        // and a percent of 1 gives 1.2.
        case attackBuff::addRangePercent: tempAttackRange += attckRange * effect.buffValue1; return true;
        case attackBuff::burnBoom:
            boomNums = ceilToInt(effect.buffValue1);
            boomPercent = effect.buffValue2;
            return true;
        case attackBuff::hadBurn:
            hadBurnObj = true;
            hadBurnRange = effect.buffValue1;
            hadBurnDamage = ceilToInt(effect.buffValue2);
            // Stays in the packet, so the enemies caught in the blast receive it as well.
            return false;
        default: return false;
    }
}

void bulletMoveTarget::update() {
    if (beginMove && fly(tempnormalized)) explode();
}

void bulletMoveTarget::explode() {
    const Vec3 at = gameObject().position();
    if (!boomStr.empty()) battle().playParticleEffect(boomStr, at, 1, tempAttackRange);
    damageEnemiesInCircle(at, tempAttackRange, _receivedDamageView);
    scatterBomblets(at);
    if (hadBurnObj) igniteGround(at);
    exceptObj = nullptr;
    returnToPool(gameObject());
}

void bulletMoveTarget::scatterBomblets(Vec3 from) {
    const receivedDamageView& whole = _receivedDamageView;
    // Each bomblet carries this full share, rounded up: 0.25 of an attack of 50 makes 13 apiece.
    receivedDamageView part = whole.derived(ceilToInt(boomPercent * whole.attackAggressivity));
    part.gameObjId = whole.gameObjId;
    // Captures copies, because explode soon clears exceptObj and pools the bomb, and a bomblet may
    // be set up later than that.
    const auto scatter = [part, spared = exceptObj](bulletMoveByNormalized& bomblet) {
        const Vec3 somewhere{randomRange(-1.0f, 1.0f), randomRange(-1.0f, 1.0f), 0};
        bomblet.setExceptObj(spared);
        bomblet.setAttackView(part, headingTo(Vec3(0), somewhere));
    };
    for (int i = 0; i < boomNums; ++i) {
        launch<bulletMoveByNormalized>("Assets/GameObj/Hero/104_boomer/RandomBullet", from, this, scatter);
    }
}

void bulletMoveTarget::igniteGround(Vec3 at) {
    receivedDamageView fire = _receivedDamageView.derived(hadBurnDamage);
    // Here the effect holds radius and duration, while the one absorb reads holds radius and
    // damage; the damage has gone into the packet's own attack value.
    fire.add(attackBuff::hadBurn, hadBurnRange, ConfigOther::i().hadburnTime);
    launch<zhuoshao>("Assets/GameObj/Hero/104_boomer/zhuoshao", at, this,
                     [fire](zhuoshao& ground) { ground.setInit(fire); });
}

}  // namespace game
