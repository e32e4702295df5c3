// Tasks that put buffs on enemies and on heroes. They succeed whatever was added or refused.

#include "skills/buffs/enemy_buffs.h"
#include "skills/buffs/hero_buffs.h"
#include "skills/skill_rows.h"
#include "skills/tasks/task_bases.h"

namespace game::behaviors {
namespace {

// Tries `Enemy` and then `Enemies`, passing over the dead. The buff's type is that of the row `BuffID`.
class AddBuffBase : public ElementAction {
protected:
    Setting<int> BuffID{this, "BuffID"};
    SharedEnemy Enemy{this, "Enemy"};
    SharedEnemyList Enemies{this, "Enemies"};
    SharedFloat Duration{this, "Duration"};

    virtual bool addTo(game::Enemy& enemy) = 0;
    // Called once for each living enemy, whether or not the buff was added. The dead are passed
    // over without a report.
    virtual void report(bool /*added*/) {}

    TaskStatus tick() override {
        // The caster must be able to provide enemy buffs; otherwise the task fails before it
        // touches an enemy.
        if (!caster<IEnemyBuffProvider>()) return Failure;
        for (const auto& enemy : unitsOf(*Enemy, Enemies)) {
            // The row is tested first, so `addTo`, `BuffType` and `AddBuff` may use `_config`
            // without a check. With no row, each living enemy is reported as refused.
            if (isAlive(enemy)) report(_config && addTo(*enemy));
        }
        return Success;
    }

    EnemyBuffType BuffType() const { return static_cast<EnemyBuffType>(_config->Type); }

    template <class TBuff>
    bool AddBuff(game::Enemy& enemy, const typename TBuff::Data& buffData) {
        return enemy.BuffSet().AddBuff<TBuff>(buffData, caster<IEnemyBuffProvider>(), _config, BuffType());
    }

    // For as long as the enemy's resistance leaves of its duration, if it leaves any.
    template <class TBuff>
    bool addResisted(game::Enemy& enemy, typename TBuff::Data buffData) {
        // Shortens `Duration` in this call's own copy of the data. What is left decides below: 0
        // means no buff, whether the resistance took it all or the task asked for 0. Tasks that
        // call `AddBuff` directly bypass this step.
        enemy.ResistanceSet().BuffResistant(BuffType(), buffData.Duration);
        return buffData.Duration != 0 && AddBuff<TBuff>(enemy, buffData);
    }

    Row<EnemyBuffConfig> _config;

private:
    // Tasks wake for every run of their tree, but a missing row is worth one message.
    void onWake() override {
        ElementAction::onWake();
        // Set before the lookup, so a failed one is not tried again either. A `BuffID` changed
        // after the first wake has no effect.
        if (std::exchange(lookedUp_, true)) return;
        // "Attention! Error! The table has nothing."
        if (*BuffID == 0) return logError("注意！错误！配置表没东西");
        _config = skillRow<EnemyBuffConfig>(*BuffID);
        if (!_config) logError("There is no EnemyBuffConfig row {}", *BuffID);
    }

    bool lookedUp_ = false;
};

// Also tells how its last attempt went.
class AddBuffAndReport : public AddBuffBase {
    SharedBool AddBuffSuccess{this, "AddBuffSuccess"};

    // Each enemy overwrites the one before, so after a list the field tells only about the last
    // living enemy. With no living enemy it keeps its old value.
    void report(bool added) override { AddBuffSuccess = added; }
};

class AddAssignHeroAttributeBuff final : public AddBuffAndReport {
    SharedFloat EffectValue{this, "EffectValue"};
    SharedIntList Heros{this, "Heros"};

    bool addTo(game::Enemy& enemy) override {
        // The heroes concerned travel inside the buff's data; the enemy is still the one that
        // carries the buff.
        return addResisted<AssignHeroAttributeBuff>(enemy, {*Duration, *EffectValue, **Heros});
    }
};

class AddAttributeBuff final : public AddBuffAndReport {
    SharedFloat EffectValue{this, "EffectValue"};
    SharedInt MaxSuperpositionCount{this, "MaxSuperpositionCount"};
    SharedFloat SuperpositionValue{this, "SuperpositionValue"};

    bool addTo(game::Enemy& enemy) override {
        // The attribute comes from the table row, while the strength and the stacking come from
        // the task's fields.
        const auto field = static_cast<EnemyAttributeField>(_config->AttributeField);
        return addResisted<EnemyAttributeBuff>(
            enemy, {*Duration, field, *EffectValue, *MaxSuperpositionCount, *SuperpositionValue});
    }
};

class AddBoostDotBuff final : public AddBuffBase {
    SharedFloat Boost{this, "Boost"};

    // Takes the full duration, without resistance, and reports nothing.
    bool addTo(game::Enemy& enemy) override { return AddBuff<EnemyBoostDotBuff>(enemy, {*Duration, *Boost}); }
};

class AddDotBuff : public AddBuffAndReport {
protected:
    SharedFloat Interval{this, "Interval"};
    SharedFloat TotalDamage{this, "TotalDamage"};
    SharedInt MaxSuperpositionCount{this, "MaxSuperpositionCount"};
    SharedFloat SuperpositionDamage{this, "SuperpositionDamage"};
    Setting<bool> AlwaysDot{this, "AlwaysDot"};

    bool addTo(game::Enemy& enemy) override {
        // Both damages are rounded up to whole points: 10.2 becomes 11, and any positive fraction
        // counts as at least 1.
        const DotData data{*Duration, *Interval, ceilToInt(*TotalDamage), *MaxSuperpositionCount,
                           ceilToInt(*SuperpositionDamage)};
        // The two kinds take the same data, and neither goes through the enemy's resistance.
        return *AlwaysDot ? AddBuff<EnemyAlwaysDotBuff>(enemy, data) : AddBuff<EnemyDotBuff>(enemy, data);
    }
};

// Stacks what is there already, whoever cast it; adds its own only when there is nothing.
class SuperpositionDotBuff final : public AddDotBuff {
    bool addTo(game::Enemy& enemy) override {
        bool found = false;
        const auto stack = [&](EnemyBuffBase& buff) {
            // Other buffs filed under the same type are passed over and don't count as found.
            auto* dot = dynamic_cast<EnemyDotBuff*>(&buff);
            if (!dot) return;
            // Merges the buff with a copy of its own data, so this task's damage and duration play
            // no part in stacking. They matter only if nothing is found.
            dot->MergeData(DotData(dot->BuffData()));
            dot->RefreshTimer();
            found = true;
        };
        enemy.BuffSet().Foreach(BuffType(), stack, false);
        // Stacking returns false, so `AddBuffSuccess` becomes true only when a new buff was added.
        return !found && AddDotBuff::addTo(enemy);
    }
};

class AddDreadBuff final : public AddBuffAndReport {
    SharedFloat TurnIntervalMin{this, "TurnIntervalMin"};
    SharedFloat TurnIntervalMax{this, "TurnIntervalMax"};
    SharedFloat Speed{this, "Speed"};

    bool addTo(game::Enemy& enemy) override {
        // Subject to resistance, which can shorten the duration but leaves the turn intervals and
        // the speed as given.
        return addResisted<EnemyDreadBuff>(enemy, {*Duration, *TurnIntervalMin, *TurnIntervalMax, *Speed});
    }
};

class AddShieldBuff final : public AddBuffAndReport {
    SharedInt ShieldValue{this, "ShieldValue"};
    SharedBool IsPercentage{this, "IsPercentage"};
    SharedEnemy SrcEnemy{this, "SrcEnemy"};
    SharedFloat Percentage{this, "Percentage"};

    // Tested ahead of the loop because `addTo` reads `SrcEnemy` without a check when the shield is
    // a percentage.
    TaskStatus tick() override { return *IsPercentage && !*SrcEnemy ? Failure : AddBuffBase::tick(); }
    bool addTo(game::Enemy& enemy) override {
        // The share is taken from `SrcEnemy`, not from the enemy that gets the shield, and is
        // rounded down: 0.5 of 75 gives 37 points.
        const int points = *IsPercentage ? floorToInt(*Percentage * SrcEnemy->MaxHp()) : *ShieldValue;
        // A shield of no points or no duration is refused. That includes a share so small that it
        // was rounded down to 0.
        return points != 0 && *Duration != 0 && AddBuff<EnemyShieldBuff>(enemy, {*Duration, points});
    }
};

// -- Heroes

// Adds to `Hero`, or to its own hero in place of an empty one, and then to `Heros`.
class AddHeroBuffBase : public ElementAction {
protected:
    SharedHero Hero{this, "Hero"};
    SharedHeroList Heros{this, "Heros"};
    SharedFloat Duration{this, "Duration"};
    SharedString EffectPath{this, "EffectPath"};
    SharedColor EffectColor{this, "EffectColor", kWhite};
    SharedBool HeroNullAddSelf{this, "HeroNullAddSelf", true};

    template <class TBuff>
    TaskStatus addToAll(const typename TBuff::Data& data, HeroBuffType type, const std::string& effect = {}) {
        const auto provider = caster<IHeroBuffProvider>();
        if (!provider) return Failure;
        // With `HeroNullAddSelf` off, an empty `Hero` is not replaced and only `Heros` counts.
        // There is no test for living units, unlike with enemies.
        for (const auto& hero : unitsOf(!*Hero && *HeroNullAddSelf ? _hero : *Hero, Heros)) {
            // No table row is involved: the type is handed over twice, once as a number and once
            // as itself.
            hero->BuffSet().AddBuff<TBuff>(data, {effect, *EffectColor}, provider, static_cast<int>(type), type);
        }
        return Success;
    }
};

class AddHeroAttributeBuff final : public AddHeroBuffBase {
    Setting<HeroBuffType> BuffType{this, "BuffType"};
    Setting<HeroAttributeField> EffectField{this, "EffectField"};
    SharedFloat EffectValue{this, "EffectValue"};
    SharedInt MaxSuperpositionCount{this, "MaxSuperpositionCount"};
    SharedFloat SuperpositionValue{this, "SuperpositionValue"};

    TaskStatus tick() override {
        // Names no effect, so `EffectPath` has no influence here. The type is set on the task,
        // whereas the two tasks below fix theirs.
        return addToAll<HeroAttributeBuff>(
            {*Duration, *EffectField, *EffectValue, *MaxSuperpositionCount, *SuperpositionValue}, *BuffType);
    }
};

class AddHeroRenderBuff final : public AddHeroBuffBase {
    TaskStatus tick() override { return addToAll<HeroRenderBuff>({*Duration}, HeroBuffType::Invisible); }
};

class AddHeroStunBuff final : public AddHeroBuffBase {
    // The one hero task that passes `EffectPath` on.
    TaskStatus tick() override { return addToAll<HeroStunBuff>({*Duration}, HeroBuffType::Stun, *EffectPath); }
};

}  // namespace

void registerBuffAdders() {
    // `AddDotBuff` is a task of its own as well as the base of `SuperpositionDotBuff`, so it has
    // to be listed too.
    registerTasks<AddAssignHeroAttributeBuff, AddAttributeBuff, AddBoostDotBuff, SuperpositionDotBuff, AddDreadBuff,
                  AddShieldBuff, AddHeroAttributeBuff, AddHeroRenderBuff, AddHeroStunBuff, AddDotBuff>();
}

}  // namespace game::behaviors
