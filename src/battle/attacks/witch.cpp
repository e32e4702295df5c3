// The ice witch sends a slowing bolt along her column, or calls a snowstorm down on her target instead.
#include "battle/areas/lingering_areas.h"
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/hero_obj.h"
#include "battle/projectiles/bullets.h"
#include "core/config_other.h"

namespace game {

// The two freeze skills add up in one chance, so repeated picks pile up. The other skills
// overwrite their bonus, and the last value counts.
void HeroObj::setHeroAttribute_103(int skillId, float value) {
    switch (skillId) {
        case SkillId::kWitchFreeze:
        case SkillId::kWitchDeepFreeze: bonus.iceBuff += toInt(value); break;
        case SkillId::kWitchSlow: bonus.ModeratePercent = value; break;
        case SkillId::kWitchShatter: bonus.frostDamage = value; break;
        case SkillId::kWitchSnowstorm:
            // Range and time are copied here because callSnowstorm() reads them from `bonus`, not
            // from the settings.
            bonus.snowstormPercent = value;
            bonus.snowstormRange = ConfigOther::i().snowstormRange;
            bonus.snowstormTime = ConfigOther::i().snowstormTime;
            break;
        case SkillId::kWitchSnowstormSize: bonus.snowstormRatio = value; break;
    }
}

void HeroObj::heroAttack_103() {
    const Handle<EnemyManager> target = getNearEnemy();
    if (!target || FightPrefab.empty()) return;
    // A tie loses: with 30, the rolls 0 to 29 win, which is 30 in 100. A storm takes the place of
    // the bolt.
    if (bonus.snowstormPercent > 0 && bonus.snowstormPercent > rollPercent()) return callSnowstorm(target->position());

    receivedDamageView ice = packet();
    ice.add(attackBuff::speedModerate, ConfigOther::i().speedModerate + bonus.ModeratePercent);
    if (bonus.iceBuff > 0 && bonus.iceBuff > rollPercent()) ice.add(attackBuff::frost, ConfigOther::i().frostTime);
    if (bonus.frostDamage > 0) ice.add(attackBuff::frostDamage, bonus.frostDamage);
    // The direction is settled now and captured, since the bolt may arrive later, when the target
    // has moved.
    launch<bulletMove>(FightPrefab, selefPos, this,
                       [ice, up = isAbove(*target)](bulletMove& bolt) { bolt.setAttackView(ice, up); });
}

void HeroObj::callSnowstorm(Vec3 target) {
    const float size = 1 + bonus.snowstormRatio;
    // The ratio raises both size and damage. At 0.2 the storm is 1.2 times as large, and a base
    // share of 0.5 becomes 0.7; with an attack of 101 that makes 70.7, rounded up to 71.
    const float share = ConfigOther::i().snowstormDamageRatio + bonus.snowstormRatio;
    receivedDamageView snow = packet().derived(ceilToInt(share * getAggressivity()));
    snow.add(attackBuff::snowstorm, bonus.snowstormRange * size, bonus.snowstormTime);
    launch<baofengxue>("Assets/GameObj/Hero/103_icewitch/baofengxue", target, this, [snow, size](baofengxue& storm) {
        storm.gameObject().setLocalScale(size);
        storm.setInit(snow);
    });
}

}  // namespace game
