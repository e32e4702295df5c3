// Components that each give an enemy one special trait.
#pragma once

#include <vector>

#include "skills/motion/enemy_ai_base.h"

namespace game {

// Where summoning goes. The framework has no spawner, so these create no enemy.
namespace EnemyAIHelper {
// Around a point: up to `summonXPosition` to either side and `summonYPosition` above.
inline void SummonMonster(Enemy& /*creator*/, int /*summonId*/, int /*summonCount*/, float /*summonXPosition*/,
                          float /*summonYPosition*/, const Vec3& /*position*/) {}
inline void SummonMonster(Enemy& /*creator*/, int /*summonId*/, int /*summonCount*/,
                          const std::vector<Vec2i>& /*cells*/) {}
}  // namespace EnemyAIHelper

// A trait that acts once in a life, when its enemy is hurt or has come far enough.
class OneTimeTrait : public EnemyAIBase {
public:
    void fields(Fields& f) override;
    void OnStartFight() override;

protected:
    virtual bool isDue() = 0;
    virtual void act() = 0;
    bool isHurtEnough();

    int hpRatio = 0;  // percent
    float distance = 0;

private:
    void OnUpdate() override;

    bool spent_ = false;
};

// Jumps `distance` forward.
class EnemyBlink : public OneTimeTrait {
    bool isDue() override { return isHurtEnough(); }
    void act() override { moveBy({0, -distance}); }
};

// Speeds up for good within `distance` of the bottom. A condition that is 0 is left out.
class EnemySpeedUp : public OneTimeTrait {
public:
    void fields(Fields& f) override;

private:
    static constexpr float _bottomPos = -5.6f;

    bool isDue() override;
    void act() override;

    float speedRate = 0;
};

class Summoner : public EnemyAIBase {
public:
    void fields(Fields& f) override;

protected:
    void summon();

private:
    int summonId = 0;
    int summonCount = 0;
    float summonXPosition = 0;
    float summonYPosition = 0;
};

// Summons when it is killed.
class EnemySplit : public Summoner {
public:
    void OnDied(bool forced) override;
};

// Summons again and again.
class EnemySummon : public Summoner {
public:
    void fields(Fields& f) override;
    void OnStartFight() override;

private:
    void OnUpdate() override;

    float coolDownTime = 0;
    float timer_ = 0;
};

class EnemySuicideOnTime : public EnemyAIBase {
public:
    void fields(Fields& f) override;
    void onEnable() override;

private:
    void OnUpdate() override;

    float _delayTime = 1;
    float timer_ = 0;
};

}  // namespace game
