// The archer looses a fan of arrows along her column. Her range doesn't matter: she shoots at whatever is in the
// column, above or below her.
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/hero_obj.h"
#include "battle/projectiles/bullets.h"
#include "core/config_other.h"

namespace game {
namespace {

constexpr float kSpeedPerArrow = 0.1f;
constexpr float kMostSpeedGained = 0.5f;

}  // namespace

void HeroObj::setHeroAttribute_102(int skillId, float value) {
    switch (skillId) {
        case SkillId::kArcherExtraArrows: bonus.ShooterDouble = toInt(value); break;
        case SkillId::kArcherPierce: bonus.ShooterPenetration = toInt(value); break;
        case SkillId::kArcherPoison: bonus.ShooterPoisoning = toInt(value); break;
        case SkillId::kArcherSecondVolley: bonus.ShooterAgain = toInt(value); break;
        case SkillId::kArcherSpeed: bonus.attackSpeedPercent = value; break;
        case SkillId::kArcherFocus: bonus.isAttackAddForOneTarget = toInt(value) > 0; break;
    }
}

void HeroObj::heroAttack_102(bool tryAgain) {
    if (!getNearEnemy()) return;
    const bool sameTarget = trackNearestEnemy();
    const bool up = isAbove(*lastEnemyManager);
    if (FightPrefab.empty()) return;

    const ConfigOther& tuning = ConfigOther::i();
    receivedDamageView volley = packet();
    if (bonus.ShooterPenetration > 0) volley.add(attackBuff::penetrate, bonus.ShooterPenetration);
    if (bonus.ShooterPoisoning > 0) {
        volley.add(attackBuff::methysis, tuning.gongjianmethysisTime, tuning.gongjianmethysisPercent);
    }
    if (tryAgain && bonus.ShooterAgain > 0 && bonus.ShooterAgain >= rollPercent()) {
        ShootBullet();
        heroAttack_102(false);
    }

    const int extraArrows = std::max(bonus.ShooterDouble, 0);
    for (int k = 0; k <= extraArrows; ++k) {
        const Vec3 aside(tuning.gongjianJiange * (k - extraArrows / 2.0f), 0, 0);
        launch<bulletMove>(FightPrefab, muzzle() + aside, this, [=, this](bulletMove& arrow) {
            addGongjianShowAttSpedd(kSpeedPerArrow, sameTarget);
            arrow.setAttackView(volley, up);
        });
    }
}

// Whether the target is still the same. Changing it, also after a kill, loses the speed that she has gained.
bool HeroObj::trackNearestEnemy() {
    const Handle<EnemyManager> nearest = getNearEnemy();
    const bool sameTarget = !lastEnemyManager || lastEnemyManager == nearest;
    if (!sameTarget) maxgongJianShowSpeed = 0;
    lastEnemyManager = nearest;
    return sameTarget;
}

void HeroObj::addGongjianShowAttSpedd(float fValue, bool isSameTarger) {
    if (!bonus.isAttackAddForOneTarget || !isSameTarger) return;
    maxgongJianShowSpeed = std::min(maxgongJianShowSpeed + fValue, kMostSpeedGained);
}

}  // namespace game
