// The kinds of enemy buff. "Dot" is damage over time, and "superposition" is stacking.
#pragma once

#include <vector>

#include "skills/buffs/attribute_buff.h"
#include "skills/units/enemy.h"

namespace game {

class EnemyRandomMove;

struct DotData {
    float Duration = 0;
    float Interval = 0;
    int TotalDamage = 0;
    int MaxSuperpositionCount = 0;
    int SuperpositionDamage = 0;

    int GetDPS() const { return Duration == 0 ? 0 : ceilToInt(TotalDamage / Duration); }
};

// Spreads its damage over its duration, rounding every tick up. It ticks at most once a frame and catches up later.
class EnemyDotBuff : public EnemyBuffOf<DotData> {
public:
    int TotalDamage() const { return _buffData.TotalDamage; }
    void ChangeTotalDamage(int damage) { _buffData.TotalDamage += damage; }

    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
    // Stacks, or else keeps whichever hurts faster.
    void MergeData(const DotData& other) override;

protected:
    bool tickIsDue(float deltaTime);
    void hurt(int damage);

private:
    float _damageTimer = 0;
    int _superpositionCount = 0;
};

// Deals its whole damage on every tick.
class EnemyAlwaysDotBuff : public EnemyDotBuff {
public:
    void OnUpdate(float deltaTime) override;
};

struct BoostDotData {
    float Duration = 0;
    float Boost = 0;  // a share of each boosted buff's damage
};

// Strengthens the damage over time that other heroes have put on the enemy before it.
class EnemyBoostDotBuff : public EnemyBuffOf<BoostDotData> {
public:
    void OnAdded() override;
    void OnRemoved() override;
    void MergeData(const BoostDotData& other) override;
    virtual void ChangeAttribute(EnemyDotBuff& buff);

private:
    struct Boosted {
        Handle<EnemyDotBuff> buff;
        unsigned generation = 0;
        int extra = 0;

        // Otherwise the object may be serving another enemy by now.
        bool stillThere() const { return buff && buff->generation() == generation; }
    };

    std::vector<Boosted> _cacheEnemyBuff;
};

class EnemyAttributeBuff : public AttributeBuff<EnemyBuffBase, EnemyAttributeField> {};

struct DreadData {
    float Duration = 0;
    float TurnIntervalMin = 0;
    float TurnIntervalMax = 0;
    float Speed = 0;
};

// Fear: the enemy leaves its way and wanders, and afterwards walks back to where it was first frightened.
class EnemyDreadBuff : public EnemyBuffOf<DreadData> {
public:
    void OnEnable() override { OnRemoved(); }
    void OnAdded() override;
    void OnRemoved() override;
    void MergeData(const DreadData&) override { _timer = 0; }

private:
    Handle<EnemyRandomMove> _randomMove;
};

struct ShieldData {
    float Duration = 0;
    int Value = 0;
};

// Takes hits whole, however few points it has left, until its next step finds it spent.
class EnemyShieldBuff : public EnemyBuffOf<ShieldData> {
public:
    void Damage(int value) { _value -= value; }

    void OnAdded() override { _value = _buffData.Value; }
    void OnUpdate(float deltaTime) override;
    void MergeData(const ShieldData& other) override;

private:
    std::int64_t _value = 0;
};

struct AssignHeroData {
    float Duration = 0;
    float Value = 0;         // added to the damage coefficient
    std::vector<int> Heros;  // hero ids; empty means every attacker
};

// Marks the enemy for chosen heroes. It counts only under the type AssignHeroVulnerable.
class AssignHeroAttributeBuff : public EnemyBuffOf<AssignHeroData> {
public:
    bool favours(const Handle<IAttacker>& attacker) const;
    void MergeData(const AssignHeroData& other) override;
};

}  // namespace game
