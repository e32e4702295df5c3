// The bomber's bomb. It touches nothing: it flies to where its target stood, and explodes there.
#pragma once

#include "battle/projectiles/projectile.h"

namespace game {

class bulletMoveTarget : public Projectile {
public:
    bulletMoveTarget() { _maxDistance = 15; }
    void fields(Fields& f) override;
    void update() override;
    void onDisable() override { beginMove = false; }

    void setTarget(GameObject& obj);
    // Takes the effects that shape the blast out of the packet.
    void setAttackView(receivedDamageView rView);

private:
    // Whether the effect is the bomb's alone.
    bool absorb(const heroAttackType& effect);
    void explode();
    void scatterBomblets(Vec3 from);
    void igniteGround(Vec3 at);

    float attckRange = 0.5f;
    std::string boomStr;  // the explosion's effect, drawn for a radius of 1

    bool beginMove = false;
    Vec2 tempnormalized{0, 1};
    Handle<GameObject> exceptObj;  // the target, which the bomblets spare
    float tempAttackRange = 0;
    int boomNums = 0;
    float boomPercent = 0;
    bool hadBurnObj = false;
    float hadBurnRange = 0;
    int hadBurnDamage = 0;
};

}  // namespace game
