/*
 * Holds two close-range attack objects that work in opposite ways. The swing only shows a blade
 * and returns to its pool when its animation ends, while the claw deals its damage within the call
 * that sets it up and goes back to its pool on a timer.
 */
#include "battle/areas/melee.h"

#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "core/my_animation.h"
#include "engine/scene/fields.h"

namespace game {

void gorvantiAttack::fields(Fields& f) {
    f("daoObjList", daoObjList);
    f("rotateObj", rotateObj);
}

void gorvantiAttack::playAttackAni(float lookAtAngle, float scale, float Angle, int daoLevel) {
    // Several grades may share one blade, so all are hidden first.
    for (const Handle<GameObject>& blade : daoObjList) blade->setActive(false);
    // With three blades, grade 5 shows the third; grade 0 shows none.
    const int shown = std::min(static_cast<int>(daoObjList.size()), daoLevel);
    if (shown > 0) daoObjList[shown - 1]->setActive(true);

    // The swing starts half its width ahead: 120 degrees around a facing of 30 begins at 90 and
    // ends at -30. The same width picks the clip, here "rotate120".
    const float beginAngle = Angle / 2 + lookAtAngle;
    gameObject().setLocalScale(scale);
    gameObject().setRotation(beginAngle);
    const Action<> vanish{this, [this] { returnToPool(gameObject()); }};
    MyAnimation::Create(rotateObj, false, vanish, {fmt::format("rotate{0}", toInt(Angle))});
}

void NormalZhuaji::fields(Fields& f) {
    f("attackVec", attackVec);
    f("hitName", hitName);
}

void NormalZhuaji::setDamage(const receivedDamageView& rView, float attackRange) {
    // The turn of -45 degrees makes a diamond of a square attackVec. An attackRange of 0.5 makes
    // it 1.5 times as large.
    battle().findEnemyOverlapBox(attackList, gameObject().position(), attackVec * (1 + attackRange), -45);
    for (const Handle<EnemyManager>& enemy : attackList) {
        battle().playParticleEffect(hitName, enemy->position(), 0.5f, 1);
        enemy->receivedDamage(rView);
    }
    returnToPoolAfter(gameObject(), 1);
}

}  // namespace game
