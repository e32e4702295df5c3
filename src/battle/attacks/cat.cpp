// The cat sends a bullet through everything towards the nearest enemy of its column. Orbs may circle it.
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "battle/projectiles/bullets.h"
#include "battle/projectiles/cat_spells.h"
#include "core/config_other.h"
#include "util/geometry_tools.h"

namespace game {
namespace {

constexpr int kMostOrbs = 4;

}  // namespace

void HeroObj::setHeroAttribute_108(int skillId, float value) {
    switch (skillId) {
        case SkillId::kCatBulletSize: bonus.scaleZidan = value; break;
        case SkillId::kCatAura:
            if (value > 0) battle().catBuffAddApeed(value);
            break;
        case SkillId::kCatOrbs: bonus.createRound = value > 0; break;
        // All or nothing: the value becomes 100 or 0 for the test against rollPercent in
        // heroAttack_108.
        case SkillId::kCatRepeat: bonus.ShooterAgain = value > 0 ? 100 : 0; break;
    }
}

void HeroObj::heroAttack_108(bool tryAgain) {
    const Handle<EnemyManager> enemy = getNearEnemy();
    if (!enemy || FightPrefab.empty()) return;

    // Captures the spot, not the enemy, so size, turn and heading can be set even if the enemy is
    // gone by the time the callback runs.
    launch<bulletCat>(FightPrefab, muzzle(), this, [this, target = enemy->position()](bulletCat& bullet) {
        bullet.gameObject().setLocalScale({1 + bonus.scaleZidan, 1 + bonus.scaleZidan, 1});
        bullet.gameObject().setRotation(Tools::getLookAngle(target, muzzle(), -90));
        bullet.setAttackView(packet(), ConfigOther::i().catZidanFlyDistance, headingTo(position(), target));
    });
    // tryAgain guards the roll, so a call with false can't bring on a further repeat.
    if (tryAgain && bonus.ShooterAgain > 0 && bonus.ShooterAgain >= rollPercent())
        repeatLater(&HeroObj::heroAttack_108);
}

void HeroObj::runOrbs() {
    if (!bonus.createRound || catRoundNums >= kMostOrbs) return;
    const float interval = ConfigOther::i().catRoundTime;
    createRoundTime += Time::delta();
    if (createRoundTime < interval) return;
    createRoundObjCat();
    // Time beyond the interval counts towards the next orb: 5.02 against 5 leaves 0.02. The orb
    // that completes the ring clears the timer instead, so a later gap takes a full interval to
    // fill.
    createRoundTime = catRoundNums == kMostOrbs ? 0 : createRoundTime - interval;
}

void HeroObj::createRoundObjCat() {
    // Counted before the launch, so the limit in runOrbs holds even while an orb has yet to join
    // the list.
    ++catRoundNums;
    const auto join = [this](catRoundBullet& orb) {
        orb.setInit(packet(), selefPos, this);
        catRoundList.emplace_back(orb);
        resetCatRoundPos();
    };
    launch<catRoundBullet>("Assets/GameObj/Hero/108yinYouShiRen/catRoundBullet", selefPos, this, join);
}

void HeroObj::resetCatRoundPos() {
    // Spacing follows the count, so three orbs stand at 0, 120 and 240 degrees. Call this after
    // every change to the ring, or it stays uneven.
    for (int i = 0; i < std::ssize(catRoundList); ++i) catRoundList[i]->setAngel(360.0f / catRoundNums * i);
}

void HeroObj::removeRoundObj(const Handle<catRoundBullet>& catRound) {
    // An orb that isn't in the list is ignored, so reporting the same one twice lowers the count
    // only once.
    if (std::erase(catRoundList, catRound) == 0) return;
    returnToPool(catRound->gameObject());
    --catRoundNums;
    resetCatRoundPos();
}

void HeroObj::removeAllCatRoundObj() {
    // The exchange empties the list before the first orb goes back, so a removeRoundObj call made
    // meanwhile finds nothing and leaves the count alone.
    for (const Handle<catRoundBullet>& orb : std::exchange(catRoundList, {})) returnToPool(orb->gameObject());
    catRoundNums = 0;
}

}  // namespace game
