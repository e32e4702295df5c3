// The attack timer, and the search for targets.
#include <limits>

#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "core/config_other.h"
#include "core/delay_function.h"
#include "core/my_animation.h"
#include "core/static_data.h"
#include "util/geometry_tools.h"

namespace game {
namespace {

// The earlier of two that measure the same.
Handle<EnemyManager> leastBy(const EnemyList& enemies, auto measure) {
    // Stays empty when no listed enemy is left in the battle, so callers must test the result. The
    // list dates from the latest search, and its handles may have gone stale since.
    Handle<EnemyManager> best;
    float least = std::numeric_limits<float>::infinity();
    for (const Handle<EnemyManager>& enemy : enemies) {
        if (!enemy || !enemy->isInBattle()) continue;
        const float value = measure(enemy->position());
        if (value >= least) continue;
        least = value;
        best = enemy;
    }
    return best;
}

}  // namespace

void HeroObj::update() {
    const StaticData& hub = StaticData::Instance();
    // Returning here halts the attack timer together with the haste and orb steps below.
    if (hub.gamePause || !startFight) return;
    runKillSpeed();
    attackSpeedTime += Time::delta();
    // The timer keeps growing while no target is found, so a hero that has waited past its
    // interval attacks as soon as a search succeeds. tempHeroStopAttack holds back attacks only,
    // not the timer or the orbs.
    if (!hub.tempHeroStopAttack && !attackComplete && attackSpeedTime >= getattackSpeedTime()) lauchAttack();
    runOrbs();
}

void HeroObj::resetAttackTime() {
    attackSpeedTime = 0;
    attackComplete = false;
}

void HeroObj::lauchAttack() {
    if (!findEnemy()) return;
    // Set before the clip starts, because resetAttackTime clears it from the clip's end callback;
    // set afterwards, it could undo that reset and block further attacks.
    attackComplete = true;
    ShootBullet({this, &HeroObj::resetAttackTime});
    sendAttackView();
}

void HeroObj::ShootBullet(Action<> onEnd) {
    MyAnimation::Create(gameObject(), false, std::move(onEnd), {"heroAttack"});
}

void HeroObj::sendAttackView() {
    switch (herodId) {
        case HeroId::kSwordsman: return heroAttack_101();
        case HeroId::kArcher: return heroAttack_102(true);
        case HeroId::kWitch: return heroAttack_103();
        case HeroId::kBomber: return heroAttack_104();
        case HeroId::kHunter: return heroAttack_105();
        case HeroId::kFlameDragon: return heroAttack_106();
        case HeroId::kGoldenDragon: return heroAttack_107(true);
        case HeroId::kCat: return heroAttack_108(true);
        case HeroId::kStriker: return heroAttack_109();
    }
}

void HeroObj::repeatLater(void (HeroObj::*attack)(bool)) {
    // The piece may leave the board and be reused within the delay. `stay` holds the count from
    // the time of scheduling; releaseBuff raises the live one, say from 4 to 5, and the stale
    // repeat then drops out.
    const auto repeat = [this, attack, stay = timesRemoved_] {
        if (stay != timesRemoved_) return;
        // Without an end callback, the repeat's clip does not restart the attack timer; that is
        // left to the first attack's clip.
        ShootBullet();
        (this->*attack)(false);
    };
    DelayFunction::Static_RunFunctionForSeconds({this, repeat}, gameObject(), ConfigOther::i().jinlongTime);
}

bool HeroObj::findEnemy() {
    const GameController& driver = battle();
    const float range = getAttackDistance();
    if (herodId == HeroId::kCat) {
        driver.findEnemyByColAndDistance(attackList, column, getPosByRowAndCol(), range);
    } else if (herodId == HeroId::kArcher || herodId == HeroId::kWitch || range == 0) {
        // A range of 0 stands for the whole column, whichever hero has it, except for the cat,
        // which is handled above.
        driver.findEnemyByCol(attackList, column);
    } else {
        driver.findEnemyCircle(attackList, getPosByRowAndCol(), range);
        if (herodId == HeroId::kStriker) findEnemy109();
    }
    return !attackList.empty();
}

Handle<EnemyManager> HeroObj::getNearEnemy() const {
    return leastBy(attackList, [from = position()](Vec3 at) { return Tools::FastDistance(from, at); });
}

Handle<EnemyManager> HeroObj::getNearTownEnemy() const {
    return leastBy(attackList, [](Vec3 at) { return at.y; });
}

float HeroObj::getNearEnemyAngle() const {
    const Handle<EnemyManager> enemy = getNearEnemy();
    return enemy ? Tools::getLookAngle(enemy->position(), position(), -90) : 0;
}

bool HeroObj::isAbove(const EnemyManager& enemy) const {
    return enemy.position().y >= position().y;
}

void HeroObj::toLookAtNearEnemy() {
    // With no target the piece keeps its present turn. The offset is 90 where getNearEnemyAngle
    // passes -90, so the two are not interchangeable.
    if (const auto enemy = getNearEnemy())
        gameObject().setRotation(Tools::getLookAngle(enemy->position(), position(), 90));
}

Vec3 HeroObj::setAngle(const GameObject& moveObj) {
    // The direction is stored as well as returned, so towardVec can be read after the call.
    return towardVec = normalized(moveObj.position() - position());
}

}  // namespace game
