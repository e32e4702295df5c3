// The two things besides bullets with which cats hit enemies. Neither heeds the pause.
#pragma once

#include <string>

#include "battle/damage_packet.h"
#include "core/prelude.h"

namespace game {

class HeroObj;

// An orb that circles its cat until it touches an enemy.
class catRoundBullet : public Component {
public:
    void fields(Fields& f) override;
    void update() override;
    void onDisable() override { _round_its_center = false; }
    void onTriggerEnter(Collider2D& other) override;

    void setInit(receivedDamageView rView, Vec3 posCenter, Handle<HeroObj> tempHero);
    void setAngel(float angle);
    float getCurrnteAngle() const { return temp_angle; }
    void setUpdateState(bool flg) { _round_its_center = flg; }

private:
    float _radius_length = 1;
    float _angle_speed = 0;  // degrees a second
    std::string hitName;

    receivedDamageView _receivedDamageView;
    Handle<HeroObj> _heroObj;
    Vec3 _center_pos{0};
    float temp_angle = 0;
    bool _round_its_center = false;
};

// The ultimate: a wave that hits all it touches while the battle's driver moves it up the field.
class catBulletDazhao : public Component {
public:
    void onTriggerEnter(Collider2D& other) override;
    void setInit(receivedDamageView rview) { _receivedDamageView = std::move(rview); }

private:
    receivedDamageView _receivedDamageView;
};

}  // namespace game
