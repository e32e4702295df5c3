// The bomber throws a bomb at the spot where the nearest enemy stands.
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/hero_obj.h"
#include "battle/projectiles/bomb.h"
#include "core/config_other.h"
#include "util/geometry_tools.h"

namespace game {

// Only stores what heroAttack_104 reads when it builds the next bomb, so a bomb already thrown
// keeps the values it left with.
void HeroObj::setHeroAttribute_104(int skillId, float value) {
    switch (skillId) {
        case SkillId::kBomberBlast: bonus.touzhiFanwei = value; break;
        case SkillId::kBomberBurn:
            bonus.burn = value > 0;
            bonus.burnPercent = value;
            break;
        case SkillId::kBomberRange: bonus.tempAttackDistancePercent = value; break;
        case SkillId::kBomberBomblets: bonus.boomNum = toInt(value); break;
        case SkillId::kBomberBurningGround:
            bonus.hadBurn = value > 0;
            bonus.hadBurnRange = value;
            break;
        // Has no effect by itself: the share is read only while hadBurn is set.
        case SkillId::kBomberGroundDamage: bonus.hadBurnPercent = value; break;
    }
}

void HeroObj::heroAttack_104() {
    const Handle<EnemyManager> target = getNearEnemy();
    // Leaves before any packet is built, so the launch below can count on a target and a prefab.
    if (!target || FightPrefab.empty()) return;
    const ConfigOther& tuning = ConfigOther::i();
    receivedDamageView blast = packet();
    if (bonus.touzhiFanwei > 0) blast.add(attackBuff::addRangePercent, bonus.touzhiFanwei);
    // The skill only switches the burn on: its strength is the same for everyone.
    if (bonus.burn) blast.add(attackBuff::BitiBurn, tuning.burnTime, tuning.burnPercent);
    // The count comes from the skill, the strength of the bomblets from the shared tuning.
    if (bonus.boomNum > 0) blast.add(attackBuff::burnBoom, bonus.boomNum, tuning.burnBoomPercent);
    if (bonus.hadBurn) {
        // Shares add up before they meet the attack: 0.2, 0.1 and a bonus of 0.3 make 0.6, so an
        // attack of 100 gives 60. The range grows by hadburnPercentAdd alone, from 2 to 2.2 in
        // this example.
        const float share = tuning.hadburnPercent + tuning.hadburnPercentAdd + bonus.hadBurnPercent;
        blast.add(attackBuff::hadBurn, bonus.hadBurnRange * (1 + tuning.hadburnPercentAdd),
                  share * blast.attackAggressivity);
    }

    // The callback owns copies of the target handle and the packet, so it needs no local of this
    // method to outlive the call.
    launch<bulletMoveTarget>(FightPrefab, muzzle(), this, [=, this](bulletMoveTarget& bomb) {
        bomb.gameObject().setRotation(Tools::getLookAngle(target->position(), muzzle(), 0));
        bomb.setTarget(target->gameObject());
        bomb.setAttackView(blast);
    });
}

}  // namespace game
