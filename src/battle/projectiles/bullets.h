// The projectiles that fly straight and deliver their packet to the enemies that their trigger touches.
#pragma once

#include "battle/projectiles/projectile.h"

namespace game {

// An arrow or an ice bolt, which flies up or down its column.
class bulletMove : public PiercingProjectile {
public:
    void fields(Fields& f) override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    void setAttackView(receivedDamageView rView, bool moveUp);

private:
    std::string hitEffName;
    float particleTime = 1;
    bool moveAward = true;  // upward
};

// A hunter's shot or trap, or a bomblet, which flies in any direction.
class bulletMoveByNormalized : public PiercingProjectile {
public:
    void fields(Fields& f) override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    void setAttackView(receivedDamageView rView, Vec3 direction);
    // From now on its x axis points along its flight.
    void setNormalized() { lookAt = true; }
    // An enemy that it passes by.
    void setExceptObj(Handle<GameObject> object) { exceptObj = std::move(object); }

private:
    void lookAtMovePos();
    void createBoomTrap(Vec3 createPos);

    std::string hitName;
    float hitTime = 1;
    Vec2 moveNormalized{0, 1};
    bool isBoom = false;
    bool lookAt = false;
    Handle<GameObject> exceptObj;
};

// A cat's bullet or a sword's crescent, which goes through everything within its range.
class bulletCat : public Projectile {
public:
    void fields(Fields& f) override;
    void onEnable() override;
    void update() override { flyOrExpire(moveNormalized); }
    void onTriggerEnter(Collider2D& other) override;

    void setAttackView(receivedDamageView rView, float maxDistance, Vec3 direction);

private:
    std::string hitEffName;
    float particleTime = 1;
    Vec2 moveNormalized{0, 1};
    bool isActive = false;
};

// A plain arrow ("gongjian") that ends in the first enemy.
class bulletMoveGongjian : public Projectile {
public:
    void update() override { flyOrExpire(Vec2(1)); }
    void onTriggerEnter(Collider2D& other) override;

    void setAttackView(receivedDamageView rView) { _receivedDamageView = std::move(rView); }
};

}  // namespace game
