// The golden dragon claws the ground on which the nearest enemy stands.
#include "battle/areas/melee.h"
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/hero_obj.h"
#include "core/config_other.h"

namespace game {

void HeroObj::setHeroAttribute_107(int skillId, float value) {
    switch (skillId) {
        case SkillId::kGoldenPowerDrop: bonus.powerPercent = toInt(value); break;
        case SkillId::kGoldenRepeat: bonus.ShooterAgain = toInt(value); break;
        case SkillId::kGoldenKnockBack: bonus.strikeFly = value > 0; break;
        case SkillId::kGoldenRange: bonus.tempAttackDistancePercent = value; break;
        case SkillId::kGoldenExecute: bonus.bloodPercent = value; break;
        case SkillId::kGoldenBigClaw: bonus.aggressivityPercent = value; break;
    }
}

void HeroObj::heroAttack_107(bool flg) {
    const Handle<EnemyManager> target = getNearEnemy();
    if (!target) return;

    const ConfigOther& tuning = ConfigOther::i();
    // Every effect goes into this one packet, and the claw gives the same packet to all the
    // enemies it catches, not just to the target.
    receivedDamageView blow = packet();
    if (bonus.bloodPercent > 0) blow.add(attackBuff::bloodPercent, tuning.flashKill);
    // The effect's direction field receives the dragon's position, not a heading.
    if (bonus.strikeFly)
        blow.add(attackBuff::strikeFly, tuning.strikePercent * baseAggressivity).direction = position();
    // The comparison is strict, so a chance of 20 fails on a roll of 20.
    if (bonus.powerPercent > 0 && bonus.powerPercent > rollPercent()) blow.add(attackBuff::createPower, 1);
    // The attack bonus is also the chance of the big claw.
    const bool big = bonus.aggressivityPercent > 0 && toInt(bonus.aggressivityPercent * 100) > rollPercent();
    if (big) blow.add(attackBuff::Criticalstrike, tuning.baojiJinlong, baseAggressivity);
    // No roll here: any positive value repeats the attack. flg stops a repeat from asking for
    // another.
    if (flg && bonus.ShooterAgain > 0) repeatLater(&HeroObj::heroAttack_107);

    const std::string address = big ? "Assets/GameObj/Effect/jinlong_big_zhuaji/bigZhuaJi" : FightPrefab;
    launch<NormalZhuaji>(address, target->position(), this, [this, blow](NormalZhuaji& claw) {
        // The same fraction scales the picture and, in setDamage, the box that is searched: 0.2
        // makes both 1.2 times as large, so change them together.
        claw.gameObject().setLocalScale(1 + bonus.tempAttackDistancePercent);
        claw.setDamage(blow, bonus.tempAttackDistancePercent);
    });
}

}  // namespace game
