// The hunter aims at the enemy nearest the town, with a shot or a snare. He signs both, so that he hears of his kills.
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "battle/projectiles/bullets.h"
#include "core/config_other.h"
#include "core/static_data.h"

namespace game {

void HeroObj::setHeroAttribute_105(int skillId, float value) {
    switch (skillId) {
        case SkillId::kHunterTrap: bonus.trapPercent = value; break;
        case SkillId::kHunterPack:
            bonus.teamBuff = value;
            // This only ever switches the team on; a value of 0 clears teamBuff but leaves the
            // team as it is.
            if (value > 0) battle().setLeishouTeam(true);
            break;
        case SkillId::kHunterExploit: bonus.damageAddForEx = value; break;
        case SkillId::kHunterCritical: bonus.lieshouCriticalstrike = value; break;
        case SkillId::kHunterBlastTrap: bonus.trapDie = value; break;
        case SkillId::kHunterKillSpeed: bonus.exciStateAddSpeed = value; break;
    }
}

void HeroObj::heroAttack_105() {
    const Handle<EnemyManager> target = getNearTownEnemy();
    if (FightPrefab.empty() || !target) return;

    const bool snares = bonus.trapPercent > 0 && bonus.trapPercent > rollPercent();
    // A snare starts from an attack of 0 and skips aimedShot, so it gets none of the exploit,
    // critical or blast trap effects added there.
    receivedDamageView shot = snares ? packet().derived(0) : aimedShot();
    if (snares) shot.add(attackBuff::trap, 1);
    // reciveKillEnemy compares this id with its own; without it a kill would not start the speed
    // bonus.
    shot.gameObjId = gameobjId;

    const Vec3 direction = headingTo(position(), target->position());
    launch<bulletMoveByNormalized>(snares ? "Assets/GameObj/Hero/105_leishou/xianjin" : FightPrefab, muzzle(), this,
                                   [=](bulletMoveByNormalized& bullet) { bullet.setAttackView(shot, direction); });
}

// The exploit effect needs no roll, while the critical hit and the blast trap each roll for
// themselves, so one shot can carry all three.
receivedDamageView HeroObj::aimedShot() const {
    const ConfigOther& tuning = ConfigOther::i();
    receivedDamageView shot = packet();
    if (bonus.damageAddForEx > 0) shot.add(attackBuff::damageAddForExe, bonus.damageAddForEx * baseAggressivity);
    if (bonus.lieshouCriticalstrike > 0 && bonus.lieshouCriticalstrike > rollPercent()) {
        shot.add(attackBuff::Criticalstrike, tuning.lieshowDamagePercent, baseAggressivity);
    }
    if (bonus.trapDie > 0 && bonus.trapDie > rollPercent()) {
        // boomTrap::setInit later reads the radius and the damage share from this effect.
        shot.add(attackBuff::boomTrap, tuning.lieshowBoomRandge, tuning.lieshowBoomDamagePercent);
    }
    return shot;
}

void HeroObj::reciveKillEnemy(int objeId) {
    // The id may belong to another hero's kill, which must not start this hunter's bonus.
    if (objeId != gameobjId || bonus.exciStateAddSpeed <= 0) return;
    killAddSpeed = true;
    // A new kill refills the time and doesn't add to it: with a length of 3 and 1 left, it becomes
    // 3, not 4.
    exciStateTime = ConfigOther::i().exciStateTime;
    // Half a cell below the centre is the lower edge of the hero's cell. The effect's callback
    // takes a copy of this point.
    const Vec3 feet = selefPos - Vec3(0, StaticData::Instance().gridSizeH / 2, 0);
    exciStateobj.show(effectRoot(), "lieren_xingfeng_buff", [feet](GameObject& effect) { effect.setPosition(feet); });
}

void HeroObj::runKillSpeed() {
    if (!killAddSpeed) return;
    // Clamped at 0, so the bonus and its effect end in the same frame in which the time runs out.
    exciStateTime = std::max(exciStateTime - Time::delta(), 0.0f);
    if (exciStateTime > 0) return;
    killAddSpeed = false;
    exciStateobj.hide();
}

}  // namespace game
