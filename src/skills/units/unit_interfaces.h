// How the units of the skill framework, their buffs and the components beside them know each other.
#pragma once

#include "battle/skill_parts/game_status.h"
#include "config/combat_types.h"
#include "core/prelude.h"

namespace game {

class Enemy;
class FightGround;
class Hero;
struct EnemyBuffConfig;

// Stand-ins for the board, a piece on it and a slot of it. They carry nothing.
struct Board {};
struct TileItemHero {};
struct TileSlot {};

// The source of damage.
class IAttacker {
public:
    virtual GameObject& Owner() const = 0;
    virtual game::AttackAttributeType AttackAttributeType() const = 0;
    virtual float AttackDamageBoostRate() const = 0;
    virtual int AttackerID() const = 0;
    virtual void OnCausedDamage(int damage) = 0;
    virtual void OnCausedDeath(Enemy& target) = 0;

protected:
    ~IAttacker() = default;
};

// A caster of buffs. Casters that give the same id share one buff of each type on a unit.
class IEnemyBuffProvider {
public:
    virtual int GetEnemyBuffCasterID(const EnemyBuffConfig& config) const = 0;

protected:
    ~IEnemyBuffProvider() = default;
};

class IHeroBuffProvider {
public:
    virtual int GetHeroBuffCasterID() const = 0;

protected:
    ~IHeroBuffProvider() = default;
};

// What an enemy tells the other components of its object.
class IEnemyAI {
public:
    virtual void OnStartFight() = 0;
    // Forced: removed by the game, not killed.
    virtual void OnDied(bool forced) = 0;
    virtual void OnSpeedRateChanged(float speedRate) = 0;

protected:
    ~IEnemyAI() = default;
};

// A mover that can put its enemy at the start of its way.
class IEnemyMoveInitiator {
public:
    virtual Vec2 InitMove(const Board& board, float targetColumn, float targetRow) = 0;
    virtual bool MainInitiator() const = 0;

protected:
    ~IEnemyMoveInitiator() = default;
};

class IHeroAI {
public:
    virtual void StartFight(Hero& hero, FightGround& ground) = 0;
    virtual void EndFight() = 0;

protected:
    ~IHeroAI() = default;
};

}  // namespace game
