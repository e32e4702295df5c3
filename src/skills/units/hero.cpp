/*
 * Gives heroes their numbers and their identity as attackers and casters. Init supplies the config
 * rows, which the getters read without a check, so it has to come first. Damage combines those
 * rows with the buff set, and events go out to the hosts collected on waking.
 */
#include "skills/units/hero.h"

#include "config/hero_tables.h"
#include "config/skill_tables.h"
#include "skills/units/behavior_skills.h"
#include "skills/units/enemy.h"

namespace game {

int HeroCaster::ID() const {
    return _heroConfig->Id;
}

AttackAttributeType HeroCaster::AttackAttributeType() const {
    return static_cast<game::AttackAttributeType>(_heroConfig->AttackAttribute);
}

void Hero::awake() {
    // Collected once: a host added later gets no events from SendBehaviorEvent.
    _behaviorSkills = gameObject().getAll<HeroBehaviorSkill>();
}

void Hero::Init(Row<game::HeroConfig> heroConfig, Row<HeroGradeConfig> gradeConfig, Row<HeroLevelConfig> levelConfig,
                const TileItemHero&) {
    _heroConfig = std::move(heroConfig);
    _gradeConfig = std::move(gradeConfig);
    _levelConfig = std::move(levelConfig);
}

void Hero::update() {
    if (!_gamePause) _buffSet.Update(Time::delta());
}

float Hero::AttackInterval() const {
    return _levelConfig->AttackInterval;
}

float Hero::GetFinalAttackDamage(float coefficient) const {
    // The buff's bonus is added last and not scaled: ratio 2, damage 10, coefficient 1.5 and bonus
    // 5 give 35.
    return _gradeConfig->AttackRatio * _levelConfig->AttackDamage * coefficient +
           _buffSet.GetAttribute(HeroAttributeField::AttackDamageAddedValue);
}

float Hero::AttackDamageBoostRate() const {
    return _buffSet.GetAttribute(HeroAttributeField::AttackDamageAddedRatio);
}

void Hero::SendBehaviorEvent(BehaviorEvents behaviorEvent, const TreeEvent& arguments) {
    // Trees receive the enumerator's own name, so renaming one breaks the trees that listen for
    // it.
    sendToTrees(_behaviorSkills, enumName(behaviorEvent), arguments);
}

void Hero::OnCausedDeath(Enemy& target) {
    SendBehaviorEvent(BehaviorEvents::EnemyDead, {Vec2(target.gameObject().position())});
}

int Hero::GetEnemyBuffCasterID(const EnemyBuffConfig& config) const {
    // Both ids are shared by heroes of one row, but they differ: id 1 hashes to 1367.
    return config.UseHashId ? HashID() : ID();
}

int HeroGlobal::GetEnemyBuffCasterID(const EnemyBuffConfig& config) const {
    // Here the alternative is the object's instance id, so two such casters stay apart.
    return config.UseHashId ? UniqueID() : ID();
}

}  // namespace game
