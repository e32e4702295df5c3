// The attacking side of the skill framework: a hero on the board, and the caster of a skill that belongs to no piece.
#pragma once

#include <memory>
#include <vector>

#include "config/row.h"
#include "engine/behavior/behavior_tree.h"
#include "skills/buffs/hero_buff_set.h"
#include "skills/units/unit_interfaces.h"

namespace engine {
class Sprite;
}

namespace game {

class HeroBehaviorSkill;
struct HeroConfig;
struct HeroGradeConfig;
struct HeroLevelConfig;

// The tree events that a hero sends, under these names.
enum class BehaviorEvents { DeadOnDread, EnemyDead, DeadOnFreeze, DeadOnEnchantment, EndFight };

// An attacker and caster that is known by its hero row.
class HeroCaster : public Component, public IAttacker, public IEnemyBuffProvider, public IHeroBuffProvider {
public:
    int ID() const;

    GameObject& Owner() const override { return gameObject(); }
    game::AttackAttributeType AttackAttributeType() const override;
    int AttackerID() const override { return ID(); }
    void OnCausedDamage(int) override {}
    int GetHeroBuffCasterID() const override { return ID(); }

protected:
    Row<game::HeroConfig> _heroConfig;
};

class Hero : public HeroCaster, public IGameStatus {
public:
    void Init(Row<game::HeroConfig> heroConfig, Row<HeroGradeConfig> gradeConfig, Row<HeroLevelConfig> levelConfig,
              const TileItemHero& tileItem);
    void Clear() { _buffSet.Clear(); }

    const Row<game::HeroConfig>& HeroConfig() const { return _heroConfig; }
    const Row<HeroGradeConfig>& GradeConfig() const { return _gradeConfig; }
    const Row<HeroLevelConfig>& LevelConfig() const { return _levelConfig; }
    HeroBuffSet& BuffSet() { return _buffSet; }
    const std::vector<Handle<HeroBehaviorSkill>>& BehaviorSkills() const { return _behaviorSkills; }
    // The same for all heroes of one id.
    int HashID() const { return static_cast<int>(static_cast<unsigned>(ID()) << 8 ^ 0x457); }
    // The framework has no board of its own, so these three are constants.
    int Grade() const { return 1; }
    std::shared_ptr<Sprite> TileSprite() const { return nullptr; }
    Vec2i TileIndex() const { return {0, 0}; }

    float AttackInterval() const;
    float GetFinalAttackDamage(float coefficient) const;
    void SendBehaviorEvent(BehaviorEvents behaviorEvent, const TreeEvent& arguments = {});

    float AttackDamageBoostRate() const override;
    void OnCausedDeath(Enemy& target) override;
    int GetEnemyBuffCasterID(const EnemyBuffConfig& config) const override;
    void OnGamePause() override { _gamePause = true; }
    void OnGameResume() override { _gamePause = false; }

    void awake() override;
    void update() override;

private:
    Row<HeroGradeConfig> _gradeConfig;
    Row<HeroLevelConfig> _levelConfig;
    HeroBuffSet _buffSet{*this};
    std::vector<Handle<HeroBehaviorSkill>> _behaviorSkills;
    bool _gamePause = false;
};

class HeroGlobal : public HeroCaster {
public:
    void Initialize(Row<HeroConfig> heroConfig) { _heroConfig = std::move(heroConfig); }
    int UniqueID() const { return gameObject().instanceId(); }
    float MaxLevelDamage() const { return 0; }

    float AttackDamageBoostRate() const override { return 0; }
    void OnCausedDeath(Enemy&) override {}
    int GetEnemyBuffCasterID(const EnemyBuffConfig& config) const override;
};

}  // namespace game
