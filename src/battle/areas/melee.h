// The attack objects of the two heroes that strike up close.
#pragma once

#include <string>
#include <vector>

#include "battle/damage_packet.h"
#include "core/prelude.h"

namespace game {

class EnemyManager;

// The picture of the swordsman's swing. The damage is the hero's own doing.
class gorvantiAttack : public Component {
public:
    void fields(Fields& f) override;
    // Sweeps `Angle` degrees clockwise, centred on `lookAtAngle`, and then goes back to its pool.
    void playAttackAni(float lookAtAngle, float scale, float Angle, int daoLevel);

private:
    std::vector<Handle<GameObject>> daoObjList;  // a blade ("dao") for each grade; the last serves all higher ones
    Handle<GameObject> rotateObj;
};

// The golden dragon's claw ("zhuaji"), which hits a diamond of ground once.
class NormalZhuaji : public Component {
public:
    void fields(Fields& f) override;
    // `attackRange` is the fraction by which the diamond is larger than usual.
    void setDamage(const receivedDamageView& rView, float attackRange);

private:
    Vec2 attackVec{1};
    std::string hitName;
    std::vector<Handle<EnemyManager>> attackList;
};

}  // namespace game
