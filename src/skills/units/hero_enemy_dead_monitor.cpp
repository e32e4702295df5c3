/*
 * Listens for enemy deaths from awake until onDestroy. Each death is recorded, checked against
 * this object's own attacker for the kill count, and then passed to the behaviour trees that awake
 * collected.
 */
#include "skills/units/hero_enemy_dead_monitor.h"

#include "core/event_bus.h"
#include "skills/units/behavior_skills.h"
#include "skills/units/enemy.h"
#include "skills/units/hero.h"

namespace game {

void HeroEnemyDeadMonitor::awake() {
    // Removing first keeps a single subscription if awake runs again; a second one would count
    // each death twice.
    GEM().RemoveEvent(GameEventEnum::EnemyDeadEvent, this, &HeroEnemyDeadMonitor::OnEnemyDead);
    GEM().AddEvent(GameEventEnum::EnemyDeadEvent, this, &HeroEnemyDeadMonitor::OnEnemyDead);
    InitBehaviorSkills();
}

void HeroEnemyDeadMonitor::onDestroy() {
    GEM().RemoveEvent(GameEventEnum::EnemyDeadEvent, this, &HeroEnemyDeadMonitor::OnEnemyDead);
}

void HeroEnemyDeadMonitor::InitBehaviorSkills() {
    _behaviorSkills = gameObject().getAll<HeroBehaviorSkill>();
}

void HeroEnemyDeadMonitor::OnEnemyDead(Handle<Enemy> enemy, Handle<IAttacker> killer) {
    const Vec3 position = enemy->gameObject().position();
    EnemyDeadPositions->emplace_back(position);
    _attacker = gameObject().get<Hero>();
    if (!_attacker) _attacker = gameObject().get<HeroGlobal>();
    // A death without a killer must not count, even when this object has no attacker and both
    // handles are null.
    if (killer && killer == _attacker) ++KillEnemyCount;
    SendBehaviorEvent(kEventName, {position});
}

void HeroEnemyDeadMonitor::SendBehaviorEvent(std::string_view behaviorEvent, const TreeEvent& arguments) {
    sendToTrees(_behaviorSkills, behaviorEvent, arguments);
}

}  // namespace game
