// Sits beside a Hero or a HeroGlobal. It notes where enemies die, counts the kills of its own attacker, and tells the
// trees of its object of every death.
#pragma once

#include <string_view>
#include <vector>

#include "engine/behavior/behavior_tree.h"
#include "skills/units/unit_interfaces.h"

namespace game {

class HeroBehaviorSkill;

class HeroEnemyDeadMonitor : public Component {
public:
    // Its one argument is the enemy's position, a Vec3.
    static constexpr std::string_view kEventName = "OnEnemyDeadInCircle";

    void awake() override;
    void onDestroy() override;

    void InitBehaviorSkills();
    void OnEnemyDead(Handle<Enemy> enemy, Handle<IAttacker> killer);
    void SendBehaviorEvent(std::string_view behaviorEvent, const TreeEvent& arguments);

    ListRef<Vec2> EnemyDeadPositions;
    int KillEnemyCount = 0;

private:
    std::vector<Handle<HeroBehaviorSkill>> _behaviorSkills;
    Handle<IAttacker> _attacker;
};

}  // namespace game
