// The flame dragon breathes a standing flame towards the enemy nearest the town.
#include "battle/areas/flame.h"
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/hero_obj.h"
#include "core/config_other.h"
#include "util/geometry_tools.h"

namespace game {

void HeroObj::setHeroAttribute_106(int skillId, float value) {
    switch (skillId) {
        case SkillId::kFlameRange: bonus.tempAttackDistancePercent = value; break;
        case SkillId::kFlameBurn:
            bonus.burn = value > 0;
            // Both burn skills add to burnPercent, so they may come in either order: 0.1 and 0.05
            // make 0.15. A repeated call adds again, unlike the plain assignments around it.
            bonus.burnPercent += value;
            break;
        case SkillId::kFlameBurnDamage: bonus.burnPercent += value; break;
        case SkillId::kFlameExplosion: bonus.boomRangPercent = std::trunc(value); break;
        case SkillId::kFlameRate: bonus.particlDouble = value; break;
        case SkillId::kFlameBlue:
            bonus.buleHuo = value > 0;
            bonus.bluePercent = value;
            break;
    }
}

void HeroObj::heroAttack_106() {
    constexpr float kMouthDistance = 0.9f;
    const Handle<EnemyManager> target = getNearTownEnemy();
    if (FightPrefab.empty() || !target) return;

    const ConfigOther& tuning = ConfigOther::i();
    receivedDamageView fire = packet();
    // The extra is a share of baseAggressivity, not of the packet's attack: 0.3 of a base of 100
    // adds 30, whatever packet() has already put in.
    if (bonus.buleHuo) fire.attackAggressivity += toInt(bonus.bluePercent * baseAggressivity);
    if (bonus.burn) fire.add(attackBuff::burn, tuning.burnTime, bonus.burnPercent);
    if (bonus.particlDouble > 0) fire.add(attackBuff::particleDouble, bonus.particlDouble);
    // Rolled once for each breath, so the whole flame either can explode or can't. The explosion
    // also needs an enemy that is already burning, which huoyanBullet::scorch checks at every
    // tick.
    if (bonus.boomRangPercent > 0 && bonus.boomRangPercent > rollPercent()) {
        fire.add(attackBuff::ExplosiveDamageForBurn, tuning.boomRangeForBurn, tuning.boomDamageForBurn);
    }

    // The blue flame has a prefab of its own, yet an empty FightPrefab has already stopped the
    // attack above.
    const std::string address = bonus.buleHuo ? "Assets/GameObj/Hero/106_FlameDragon/huoyan_lan" : FightPrefab;
    // Mouth and angle are fixed here, before the launch, so they agree on where the target stood
    // even if it moves on.
    const Vec3 mouth = position() + kMouthDistance * headingTo(position(), target->position());
    const float angle = Tools::getLookAngle(target->position(), position(), -90);
    launch<huoyanBullet>(address, mouth, this, [=, this](huoyanBullet& flame) {
        flame.gameObject().setRotation(angle);
        flame.setAttackView(fire, getAttackDistance());
    });
    playSound("Sound/106atk.mp3");
}

}  // namespace game
