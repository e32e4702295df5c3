// The column striker hits, all at once, the enemies of its column on one side of it: the side nearer the town, if
// there are any.
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "core/config_other.h"

namespace game {

void HeroObj::setHeroAttribute_109(int skillId, float value) {
    switch (skillId) {
        case SkillId::kStrikerRange: bonus.tempAttackDistancePercent = value; break;
        case SkillId::kStrikerStun: bonus.stunPercent = toInt(value); break;
        case SkillId::kStrikerAttack: bonus.aggressivityPercent = value; break;
        case SkillId::kStrikerSpeed: bonus.attackSpeedPercent = value; break;
        case SkillId::kStrikerExploit: bonus.damageAddCriticalstrike = value > 0; break;
    }
}

// Narrows the enemies in range down to those that the strike will hit.
void HeroObj::findEnemy109() {
    std::erase_if(attackList, [this](const auto& enemy) { return enemy->colNUm != column; });
    const Handle<EnemyManager> first = getNearTownEnemy();
    if (!first) return;

    const float side = first->position().y > selefPos.y ? 1 : -1;
    battle().findEnemyOverlapBox(attackList, selefPos, findEnemyVec, 0);
    std::erase_if(attackList, [&](const auto& enemy) { return (enemy->position().y - selefPos.y) * side < 0; });
}

void HeroObj::heroAttack_109() {
    const Handle<EnemyManager> target = getNearEnemy();
    if (!target) return;

    receivedDamageView blow = packet();
    if (bonus.stunPercent > 0) {
        const ConfigOther& tuning = ConfigOther::i();
        if (bonus.stunPercent >= rollPercent()) blow.add(attackBuff::Vertigo, tuning.VertigoTime);
        if (bonus.damageAddCriticalstrike) {
            blow.add(attackBuff::damageAddForExe, tuning.CriticalstrikePercent * baseAggressivity);
        }
    }

    loadUnder(effectRoot(), FightPrefab, this, [this, blow, up = isAbove(*target)](GameObject& strike) {
        strike.setPosition(selefPos);
        strike.setLocalScale({1, 1 + bonus.tempAttackDistancePercent, 1});
        strike.setRotation(up ? 0 : -180);
        for (const Handle<EnemyManager>& enemy : attackList) enemy->receivedDamage(blow);
        returnToPoolAfter(strike, 1.5f);
    });
}

}  // namespace game
