// An enemy of the skill framework: its hit points, speed and attack under its buffs, the damage that it takes, and its
// death. The movers and tree hosts beside it make it walk and act. It is pooled: a spawner gives it each new life with
// `Init`, the hit-point and attack setters, and `InitMove`.
#pragma once

#include "battle/damage_numbers/damage_show_type.h"
#include "config/row.h"
#include "skills/buffs/enemy_buff_set.h"
#include "skills/units/enemy_resistance_set.h"
#include "skills/units/unit_interfaces.h"

namespace game {

class EnemyHpProgress;

class Enemy : public Component, public IGameStatus, public IEnemyBuffProvider, public IHeroBuffProvider {
public:
    static constexpr int BossType = 2;

    // -- Spawning

    // Sets neither hit points nor attack.
    void Init(Row<EnemyConfig> config, int col);
    // False when it has no mover to place it.
    bool InitMove(const Board& board, float column, float row);
    void SetMaxHpFormula(float maxHpRatio);
    void SetMaxHp(int maxHp) { _hp = _maxHp = maxHp; }
    void SetAttackFormula(float attackRatio);
    void SetAttack(int attack) { _initialAttack = attack; }
    void SetInitialSpeed(float value) { _initialSpeed = value; }
    // Scales its base speed for the rest of this life. A negative scale is ignored.
    void SetSpeedRate(float scale);
    void SetAttributeResistanceRatio(const EnemyResistanceSet::Ratios& resistanceRatio,
                                     const EnemyResistanceSet::Ratios& weaknessRatio);
    // The bar's object is destroyed when the enemy leaves.
    void setHpBar(Handle<EnemyHpProgress> bar) { _enemyHpProgress = std::move(bar); }
    void setAttacker(Handle<IAttacker> attacker) { _attacker = std::move(attacker); }

    // -- State

    const Row<EnemyConfig>& Config() const { return _config; }
    int UniqueID() const { return gameObject().instanceId(); }
    bool IsBoss() const;
    int HP() const { return _hp; }
    int MaxHp() const { return _maxHp; }
    bool Dead() const { return _hp <= 0; }
    float GetHpRatio() const { return _maxHp <= 0 ? 0 : static_cast<float>(_hp) / _maxHp; }
    float InitialSpeed() const { return _initialSpeed; }
    // A change is reported to the AI components only after somebody has read it.
    float SpeedRate();
    float Speed() { return _initialSpeed * SpeedRate(); }
    int InitialAttack() const { return _initialAttack; }
    int Attack() const;
    float ColliderRadius() const { return _colliderRadius; }
    EnemyResistanceSet& ResistanceSet() { return _resistanceSet; }
    EnemyBuffSet& BuffSet() { return _buffSet; }
    const Handle<IAttacker>& Attacker() const { return _attacker; }

    // -- Fighting. The attacker and the killer may be none; the colours are for whoever shows numbers.

    float GetDamageCoefficient(float originCoefficient, const Handle<IAttacker>& attacker) const;
    void Damage(int damage, float coefficient, Color color, Handle<IAttacker> attacker, DamageShowType type);
    void Heal(int health, Color color);
    void Die(bool forced, Handle<IAttacker> killer);
    // No effect: the bar follows the hit points.
    void AddHpProgress(float /*progress*/) {}

    int GetEnemyBuffCasterID(const EnemyBuffConfig& config) const override;
    int GetHeroBuffCasterID() const override;
    void OnGamePause() override { _gamePause = true; }
    void OnGameResume() override { _gamePause = false; }

    void awake() override;
    void update() override;
    void onDisable() override;

    int colNum = 0;         // the column that it started in
    bool stopMove = false;  // it has reached the town

private:
    int damageAfterModifiers(int damage, float coefficient, const Handle<IAttacker>& attacker) const;
    void showHp();
    void hitTown();
    template <class... Args>
    void tellAI(void (IEnemyAI::*notice)(Args...), Args... args);

    Row<EnemyConfig> _config;
    int _hp = 0;
    int _maxHp = 0;
    float _initialSpeed = 0;
    int _initialAttack = 0;
    float _colliderRadius = 0;
    float _speedSlowDownCoefficient = 0;
    float _preSpeedRate = 1;
    float _speedRate = 1;
    EnemyResistanceSet _resistanceSet;
    float _arriveYPoint = 0;
    EnemyBuffSet _buffSet{*this};
    Handle<EnemyHpProgress> _enemyHpProgress;
    Handle<IAttacker> _attacker;
    bool _gamePause = false;
};

struct EnemyCreatedEvent {
    Handle<game::Enemy> Enemy;
    Handle<game::Enemy> Creator;
};

struct NewEnemyAppearedEvent {
    Handle<game::Enemy> Enemy;
};

}  // namespace game
