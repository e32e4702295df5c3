/*
 * Fills a pooled enemy buff from its table row and caster, and empties it again when it leaves the
 * enemy.
 */
#include "skills/buffs/enemy_buff_base.h"

#include "config/skill_tables.h"

namespace game {

void EnemyBuffBase::InitBasic(Row<EnemyBuffConfig> config, const Handle<IEnemyBuffProvider>& caster, int casterID,
                              int distinctID) {
    Config = std::move(config);
    CastHero = caster.as<IAttacker>();
    CasterID = casterID;
    DistinctID = distinctID;
}

void EnemyBuffBase::RefreshTimer() {
    if (Config->RefreshTime) _timer = 0;
}

void EnemyBuffBase::ApplyDisplay() {
    if (CreateEffect) CreateEffect(*Config);
}

void EnemyBuffBase::Clear() {
    // Emptied as it is taken, so a second Clear cannot release the shared effect twice.
    if (const auto removeEffect = std::exchange(RemoveEffect, nullptr)) removeEffect(*Config);
    OnRemoved();
    Owner = nullptr;
    ++generation_;
}

}  // namespace game
