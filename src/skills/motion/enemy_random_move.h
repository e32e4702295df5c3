// The wandering of a frightened enemy. The dread buff adds it; it blocks the enemy's other movers and traits for as
// long as it is there, and removes itself once it has walked back.
#pragma once

#include <vector>

#include "skills/motion/enemy_ai_base.h"

namespace game {

class EnemyRandomMove : public EnemyAIBase {
public:
    // Starts the walk back to `FromPosition`.
    void End() { returning_ = true; }

    void onEnable() override;
    void onDisable() override;
    void OnStartFight() override;
    void OnDied(bool) override { destroyNow(); }

    float TurnIntervalMin = 0.5f;
    float TurnIntervalMax = 0.5f;
    float Speed = 1;  // times the enemy's
    Vec2 FromPosition{0};

private:
    void OnUpdate() override;
    void turn();
    void walkBack(float step);

    std::vector<Handle<EnemyAIBase>> blocked_;
    Vec2 direction_{0};
    float turnTimer_ = 0;
    float turnTime_ = 0;
    bool returning_ = false;
};

}  // namespace game
