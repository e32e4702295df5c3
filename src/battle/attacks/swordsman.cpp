// The swordsman swings at all enemies in an arc towards the nearest one, and may throw a crescent at it as well.
#include "battle/areas/melee.h"
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/hero_obj.h"
#include "battle/projectiles/bullets.h"
#include "core/config_other.h"
#include "util/geometry_tools.h"

namespace game {

void HeroObj::setHeroAttribute_101(int skillId, float value) {
    switch (skillId) {
        case SkillId::kSwordCrescent: bonus.yueyaZhan = value; break;
        case SkillId::kSwordCrescentSize: bonus.flyPercent = value; break;
        case SkillId::kSwordCritical: bonus.attackCriticalstrike = value; break;
        case SkillId::kSwordAttack: bonus.aggressivityPercent = value; break;
        case SkillId::kSwordStun: bonus.stunPercent = toInt(value); break;
        case SkillId::kSwordHeavyBlow: bonus.stunHp = value; break;
    }
}

void HeroObj::heroAttack_101() {
    const Handle<EnemyManager> nearest = getNearEnemy();
    if (!nearest || FightPrefab.empty()) return;
    receivedDamageView swing = packet();
    // With >= a roll equal to the chance succeeds, whereas the crescent's test below needs a lower
    // one. The > 0 test keeps a hero without the skill from winning on a roll of 0.
    if (bonus.attackCriticalstrike > 0 && bonus.attackCriticalstrike >= rollPercent()) {
        swing.add(attackBuff::Criticalstrike, 0.5f, baseAggressivity);
    }
    if (bonus.stunPercent > 0 && bonus.stunPercent >= rollPercent()) {
        swing.add(attackBuff::Vertigo, ConfigOther::i().zhanshiVertigoTime);
    }
    // Needs no roll: a stunHp of 0.4 on a base of 100 gives every swing an amount of 40.
    if (bonus.stunHp > 0) swing.add(attackBuff::VertigoAttack, bonus.stunHp * baseAggressivity);
    swing.waitTime = 0.2f;
    swing.gameObjId = gameobjId;

    const Vec3 target = nearest->position();
    // Thrown only now because the crescent takes a copy of the finished swing, with its effects,
    // wait time and id.
    if (bonus.yueyaZhan > rollPercent()) throwCrescent(swing, target);
    // The facing is taken before the launch, but attackList is read inside the callback, so the
    // enemies hit are those listed when it runs.
    launch<gorvantiAttack>(FightPrefab, selefPos, this, [=, this, facing = getNearEnemyAngle()](gorvantiAttack& blade) {
        blade.playAttackAni(facing, 1, getAggerssAngle(), mergeLv);
        for (const Handle<EnemyManager>& enemy : attackList) {
            const float aside = Tools::GetAngle(headingTo(selefPos, target), headingTo(selefPos, enemy->position()));
            // The arc is split evenly around the line to the target: 120 degrees reach enemies
            // less than 60 to either side, and one at exactly 60 is missed.
            if (aside < getAggerssAngle() / 2) enemy->receivedDamage(swing);
        }
    });
    playSound("Sound/101atk.mp3");
}

void HeroObj::throwCrescent(receivedDamageView swing, Vec3 target) {
    // swing is a copy, so the weaker attack doesn't touch the blade's own damage: a share of 0.5
    // turns 100 into 50 for the crescent alone.
    swing.attackAggressivity = toInt(ConfigOther::i().zhanshiAttackPercent * swing.attackAggressivity);
    launch<bulletCat>("Assets/GameObj/Hero/101_sword/gorvantiYueya", muzzle(), this, [=, this](bulletCat& crescent) {
        const float size = 1 + bonus.flyPercent;
        crescent.gameObject().setLocalScale({size, size, 1});
        crescent.gameObject().setRotation(Tools::getLookAngle(target, muzzle(), -90));
        // The flight grows with the size: a flyPercent of 0.5 makes the crescent 1.5 times as
        // large and stretches a distance of 4 to 6.
        crescent.setAttackView(swing, ConfigOther::i().zhanshiFlyDistance * size, headingTo(position(), target));
    });
}

}  // namespace game
