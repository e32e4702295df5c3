// A skill is a behaviour tree. These hosts each attach one to a hero, an enemy or a projectile, and start, pause and
// stop it with their unit's life. A unit may carry several. Resuming also starts a tree that was stopped.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/behavior/behavior_tree.h"
#include "skills/units/unit_interfaces.h"

namespace game {

class BehaviorSkill : public Component, public IGameStatus {
public:
    void fields(Fields& f) override;
    void awake() override;
    void OnGamePause() override { _behavior->pause(); }
    void OnGameResume() override { _behavior->play(); }

    const Handle<engine::BehaviorTree>& Behavior() const { return _behavior; }

protected:
    // With the variable values of the tree's file.
    void startTree();
    void stopTree();

private:
    std::shared_ptr<TreeAsset> _externalBehaviorTree;
    Handle<engine::BehaviorTree> _behavior;  // added on waking, unless the template names one
};

class HeroBehaviorSkill : public BehaviorSkill, public IHeroAI {
public:
    void StartFight(Hero&, FightGround&) override { startTree(); }
    void EndFight() override { stopTree(); }
    // A stun: between these two the game's own pause and resume are ignored.
    void PauseFight();
    void ResumeFight();
    void OnGamePause() override;
    void OnGameResume() override;

private:
    bool _disabled = false;
};

class EnemyBehaviorSkill : public BehaviorSkill, public IEnemyAI {
public:
    void OnStartFight() override { startTree(); }
    void OnDied(bool) override { stopTree(); }
    void OnSpeedRateChanged(float) override {}
};

class FireOutBehaviorSkill : public BehaviorSkill {
public:
    void onEnable() override { startTree(); }
    void onDisable() override { stopTree(); }

    const Handle<engine::BehaviorTree>& BehaviorTree() const { return Behavior(); }
};

void sendToTrees(std::vector<Handle<HeroBehaviorSkill>> hosts, std::string_view eventName, const TreeEvent& arguments);

}  // namespace game
