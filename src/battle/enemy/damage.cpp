// What hits do to an enemy: damage, ailments and the knock-back.
#include <algorithm>

#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/visuals/skeleton_controll.h"
#include "core/config_other.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/physics/collider.h"

namespace game {
namespace {

// More than a look: showOtherDamege recognises a critical hit by this colour, so other hits must
// not use it.
constexpr Color kCriticalColor = kYellow;
constexpr Color kExecutionColor = kCyan;
constexpr Color kPoisonColor = kGreen;
constexpr float kNumberScatter = 0.5f;

}  // namespace

Handle<EnemyManager> touchedEnemy(const Collider2D& other) {
    // An enemy flying off after its death has been moved to the default layer and is no longer
    // found here.
    const GameObject& object = other.gameObject();
    return object.layer() == StaticData::Instance().enemyLayer ? object.get<EnemyManager>() : nullptr;
}

void damageEnemiesInCircle(Vec3 center, float radius, const receivedDamageView& packet) {
    EnemyList found;
    battle().findEnemyCircle(found, center, radius);
    for (const Handle<EnemyManager>& enemy : found) enemy->receivedDamage(packet);
}

void createHuoyanLongBoom(Vec3 center, const receivedDamageView& cause) {
    const ConfigOther& tuning = ConfigOther::i();
    // The derived packet carries over the hero but none of the effects, so the blast does not
    // spread the ailments of the hit that caused it.
    receivedDamageView blast = cause.derived(toInt(tuning.boomDamageForBurn * cause.attackAggressivity));
    blast.add(attackBuff::ExplosiveDamage);
    damageEnemiesInCircle(center, tuning.boomRangeForBurn, blast);
}

// ---- Hits

void EnemyManager::receivedDamage(const receivedDamageView& denum, int /*attObjId*/) {
    if (!inBattle_ || currentBlood <= 0) return;
    // Cleared for each packet, so a kill knocks the enemy away only if the killing packet itself
    // asks for it.
    strikeFly = false;
    attackHeroObjId = denum.gameObjId;
    Hit hit{denum.attackAggressivity, kWhite};
    for (const heroAttackType& effect : denum.heroattackType) applyEffect(effect, denum.attackAggressivity, hit);
    // Tested after the effects but against the hit points before this hit. With 30 of 200 left the
    // fraction is 0.15, so a threshold of 0.2 turns the hit into exactly 30, even where a trap had
    // cancelled it. The threshold stays in status and serves later packets too.
    if (status.flashKill > static_cast<float>(currentBlood) / _blood) hit = {currentBlood, kExecutionColor};

    showOtherDamege(hit.damage, hit.color);
    playSound("Sound/common_hit.mp3");
    createPower = 0;
}

void EnemyManager::applyEffect(const heroAttackType& effect, int attack, Hit& hit) {
    const float p = effect.buffValue1;
    const float q = effect.buffValue2;
    switch (effect.attackBuff) {
        // The extra is rounded up and rests on the base attack in the effect, not on the damage so
        // far: 0.5 of 15 adds 8.
        case attackBuff::Criticalstrike: hit = {hit.damage + ceilToInt(p * q), kCriticalColor}; break;
        case attackBuff::VertigoAttack: hit.damage += ceilToInt(p); break;
        // A frost effect earlier in the same list already counts as frozen here.
        case attackBuff::frostDamage: hit.damage += status.frostTime > 0 ? ceilToInt(p * attack) : 0; break;
        case attackBuff::damageAddForExe: hit.damage += isAbnormal() ? toInt(p) : 0; break;
        case attackBuff::Vertigo: status.stunTime = p; break;
        case attackBuff::methysis: status.methysis.apply(p, ceilToInt(q * attack)); break;
        case attackBuff::burn: status.burn.apply(p, ceilToInt(q * attack)); break;
        case attackBuff::BitiBurn: status.Bitiburn.apply(p, ceilToInt(q * attack)); break;
        case attackBuff::bloodPercent: status.flashKill = p; break;
        case attackBuff::createPower: createPower = toInt(p); break;
        case attackBuff::speedModerate:
            status.speedmoderatepercent = p;
            speedModerateObj.attach(gameObject(), "bingsangfashi_jiansu");
            break;
        case attackBuff::frost:
            if (status.frostImmunity > 0) break;
            status.frostTime = p;
            // Immunity starts together with the frost, so its length is added. A freeze of 2
            // seconds with a tuning value of 3 gives 5, of which 3 remain after the thaw.
            status.frostImmunity = p + ConfigOther::i().frostImmunity;
            break;
        case attackBuff::trap:
            status.trapTime = p;
            // Effects later in the list can still add damage, so their order matters.
            hit.damage = 0;
            break;
        case attackBuff::strikeFly:
            strikeFly = true;
            strikeFlyDamage = toInt(p);
            moveDirection = headingTo(effect.direction, position());
            _velocity = Vec2(ConfigOther::i().strikeFlySpeed);
            break;
        default: break;
    }
}

void EnemyManager::showOtherDamege(int hertDamage, Color tempColor) {
    // A hit without damage, such as a trap's, shows no number, plays no animation and cannot kill.
    if (hertDamage == 0) return;
    dtype = tempColor == kCriticalColor ? DamageShowType::Kill : DamageShowType::Normal;
    currentBlood -= hertDamage;
    const Vec2 scatter{randomRange(-kNumberScatter, kNumberScatter), randomRange(-kNumberScatter, kNumberScatter)};
    battle().DamageShowSystem().AddDamage(hertDamage, Vec2(position()) + scatter, tempColor, dtype);
    refreshHpBar();
    DB::Task().addTaskSign(taskType::heroDamage, hertDamage);

    if (currentBlood <= 0) return onKilled();
    _animation->SetAnimationName("hit", false, {this, &EnemyManager::playRun});
}

void EnemyManager::onKilled() {
    DB::Task().addTaskSign(isBoss() ? taskType::killBoss : taskType::killMonster, 1);
    // Unlike the hit of a survivor, this one has no follow-up, so the dead enemy does not return
    // to its run.
    _animation->SetAnimationName("hit", false);
    if (!strikeFly) return die(true);

    // It counts as gone from here on, and pays nothing.
    gameObject().setLayer(StaticData::Instance().defaultLayer);
    isStateStrikeFly = true;
    // The object itself is still needed for the flight; fly removes it with true once the distance
    // is covered.
    removeObj(false);
}

void EnemyManager::fly() {
    const Vec2 step = Vec2(moveDirection) * _velocity * Time::delta();
    hadFlyDistan += glm::length(step);
    gameObject().setPosition(position() + toVec3(step));
    if (hadFlyDistan >= MaxstrikeFlyDistance) {
        playDeathEffect();
        return removeObj(true);
    }

    battle().findEnemyCircle(attackList, position(), collider_->radius() * gameObject().localScale().x);
    for (const Handle<EnemyManager>& other : attackList) {
        // The circle overlaps the same enemy over many frames, so those already hit are remembered
        // and each is struck once in a flight.
        if (std::ranges::count(hadDamageList, other) > 0) continue;
        hadDamageList.push_back(other);
        other->receivedDamage({.attackAggressivity = strikeFlyDamage, .heroId = HeroId::kGoldenDragon});
    }
}

// ---- Ailments

bool EnemyManager::isAbnormal() const {
    // Slowing, a trap and the bomber's burn do not count as afflictions for damageAddForExe.
    return status.stunTime > 0 || status.methysis.running() || status.frostTime > 0 || status.burn.running();
}

void EnemyManager::runDamageOverTime() {
    // inBattle_ is asked again before each step, because the damage of the one before may have
    // killed the enemy.
    if (inBattle_ && status.methysis.advance(Time::delta())) showOtherDamege(status.methysis.damage, kPoisonColor);
    if (inBattle_) runBurn(status.burn, zhuoshao, "huoyanlong_zhuoshao");
    if (inBattle_) runBurn(status.Bitiburn, bitizhuoshao, "bitichong_zhuoshao");
}

void EnemyManager::runBurn(DamageOverTime& burn, LastingEffect& flames, std::string_view effectName) {
    // The flames appear with a damage tick rather than when the burn is applied, and stay between
    // ticks. They go on a frame that deals no damage and finds the burn over.
    if (burn.advance(Time::delta())) {
        showOtherDamege(burn.damage, kWhite);
        if (inBattle_) flames.attach(gameObject(), effectName);
    } else if (!burn.running()) {
        flames.hide();
    }
}

bool EnemyManager::runHolds() {
    // Each hold is run on its own line before the results are joined. Chained directly with ||, a
    // running frost would keep the trap and the stun from counting down.
    const bool frozen = runHold(status.frostTime, frostObj, "bingsangfashi_bingdong", gameObject().localScale().x);
    if (status.frostImmunity > 0) status.frostImmunity -= Time::delta();
    const bool trapped = runHold(status.trapTime, TrapObj, "lieren_jinguchufa");
    const bool stunned = runHold(status.stunTime, xuanyunObj, "vfx_monster_dizziness_buff");
    return frozen || trapped || stunned;
}

bool EnemyManager::runHold(float& time, LastingEffect& look, std::string_view effectName, float scale) {
    if (time <= 0) {
        look.hide();
        return false;
    }
    // The frame that uses up the time still counts as held; with 0.01 left and a step of 0.02 the
    // hold ends on the next frame.
    time -= Time::delta();
    look.attach(gameObject(), effectName, scale);
    return true;
}

void EnemyManager::releaseAllBuff() {
    // Only the looks go; the timers in status are left as they are.
    for (LastingEffect* look : {&speedModerateObj, &frostObj, &TrapObj, &xuanyunObj, &zhuoshao, &bitizhuoshao}) {
        look->hide();
    }
}

}  // namespace game
