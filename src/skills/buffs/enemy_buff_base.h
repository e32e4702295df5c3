// A buff on an enemy. Its type and its rules for refreshing and cooling down come from a row of the buff table.
#pragma once

#include "config/row.h"
#include "skills/buffs/buff.h"
#include "skills/units/unit_interfaces.h"

namespace game {

enum class EnemyAttributeField { SpeedSlowDown = 1, DamageModify = 2, AttackModify = 3, SpeedDecelerate = 4 };

class EnemyBuffBase : public BuffOn<Enemy> {
public:
    void InitBasic(Row<EnemyBuffConfig> config, const Handle<IEnemyBuffProvider>& caster, int casterID, int distinctID);
    // Only if its row says so.
    void RefreshTimer();
    bool BuffFinished() const { return timeIsUp(); }
    // Changes whenever it leaves an enemy, and so tells one use of the pooled object from the next.
    unsigned generation() const { return generation_; }

    void Clear() override;
    void ApplyDisplay() override;

    Handle<IAttacker> CastHero;  // none when an enemy cast it
    Row<EnemyBuffConfig> Config;
    Action<const EnemyBuffConfig&> CreateEffect;
    Action<const EnemyBuffConfig&> RemoveEffect;
    EnemyBuffType BuffType = EnemyBuffType::None;

private:
    unsigned generation_ = 0;
};

template <class Data>
using EnemyBuffOf = BuffWithData<EnemyBuffBase, Data>;

}  // namespace game
