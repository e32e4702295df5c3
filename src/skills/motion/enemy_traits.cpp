/*
 * Runs the conditions and timers behind special traits. A one-time trait asks `isDue` on its
 * updates and calls `act` once; only the start of a fight arms it again. The summoners share one
 * call that passes their settings and present position, and differ in what sets it off.
 */
#include "skills/motion/enemy_traits.h"

#include "engine/scene/fields.h"
#include "skills/units/enemy.h"

namespace game {

void OneTimeTrait::fields(Fields& f) {
    f("hpRatio", hpRatio);
    f("distance", distance);
}

void OneTimeTrait::OnStartFight() {
    spent_ = false;
    EnemyAIBase::OnStartFight();
}

bool OneTimeTrait::isHurtEnough() {
    // The health ratio is a fraction and the setting a percentage: at 0.25, a setting of 25 is
    // met.
    return Owner().GetHpRatio() * 100 <= hpRatio;
}

void OneTimeTrait::OnUpdate() {
    if (spent_ || !isDue()) return;
    spent_ = true;
    act();
}

void EnemySpeedUp::fields(Fields& f) {
    OneTimeTrait::fields(f);
    f("speedRate", speedRate);
}

bool EnemySpeedUp::isDue() {
    // Conditions that are set must hold together. With 50 percent and a distance of 3, the enemy
    // must be at half health or less and at y = -2.6 or lower. With both at 0 it is due on the
    // first update.
    if (hpRatio > 0 && !isHurtEnough()) return false;
    return distance <= 0 || gameObject().position().y - _bottomPos <= distance;
}

void EnemySpeedUp::act() {
    Owner().SetSpeedRate(speedRate);
}

void Summoner::fields(Fields& f) {
    f("summonId", summonId);
    f("summonCount", summonCount);
    f("summonXPosition", summonXPosition);
    f("summonYPosition", summonYPosition);
}

void Summoner::summon() {
    EnemyAIHelper::SummonMonster(Owner(), summonId, summonCount, summonXPosition, summonYPosition,
                                 gameObject().position());
}

void EnemySplit::OnDied(bool forced) {
    if (!forced) summon();
    Summoner::OnDied(forced);
}

void EnemySummon::fields(Fields& f) {
    Summoner::fields(f);
    f("coolDownTime", coolDownTime);
}

void EnemySummon::OnStartFight() {
    timer_ = 0;
    Summoner::OnStartFight();
}

void EnemySummon::OnUpdate() {
    timer_ += Time::delta();
    if (timer_ <= coolDownTime) return;
    // Starting from zero drops the time beyond the cooldown, so intervals run slightly long.
    timer_ = 0;
    summon();
}

void EnemySuicideOnTime::fields(Fields& f) {
    f("_delayTime", _delayTime);
}

void EnemySuicideOnTime::onEnable() {
    EnemyAIBase::onEnable();
    timer_ = 0;
}

void EnemySuicideOnTime::OnUpdate() {
    // The test comes before the addition. With a delay of 1 and frames of 0.5 seconds, it sees 0,
    // 0.5, 1 and 1.5, and the enemy dies on the fourth update.
    if (timer_ > _delayTime) Owner().Die(false, nullptr);
    timer_ += Time::delta();
}

}  // namespace game
