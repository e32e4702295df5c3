/*
 * Moves an orb round a fixed centre and deals a packet on touch, for the orb and for the wave. The
 * orb needs setInit before setAngel, which places it from the stored centre. From then on update
 * advances the angle until an enemy is hit, and the hero is told to drop the orb.
 */
#include "battle/projectiles/cat_spells.h"

#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "engine/scene/fields.h"
#include "util/geometry_tools.h"

namespace game {

void catRoundBullet::fields(Fields& f) {
    f("_radius_length", _radius_length);
    f("_angle_speed", _angle_speed);
    f("hitName", hitName);
}

void catRoundBullet::setInit(receivedDamageView rView, Vec3 posCenter, Handle<HeroObj> tempHero) {
    _receivedDamageView = std::move(rView);
    _center_pos = posCenter;
    _heroObj = std::move(tempHero);
    _round_its_center = true;
}

void catRoundBullet::setAngel(float angle) {
    temp_angle = angle;
    gameObject().setPosition(Tools::getCircle(_center_pos, _radius_length, angle));
}

void catRoundBullet::update() {
    // At 90 degrees a second, a frame of 0.02 s adds 1.8 degrees.
    if (_round_its_center) setAngel(temp_angle + _angle_speed * Time::delta());
}

void catRoundBullet::onTriggerEnter(Collider2D& other) {
    const Handle<EnemyManager> enemy = touchedEnemy(other);
    // The flag is cleared only when an enemy is touched, and the exchange lets one contact
    // through, so the orb hits once.
    if (!enemy || !std::exchange(_round_its_center, false)) return;
    enemy->receivedDamage(_receivedDamageView);
    if (!hitName.empty()) battle().playParticleEffect(hitName, enemy->position(), 1, 1);
    _heroObj->removeRoundObj(this);
}

void catBulletDazhao::onTriggerEnter(Collider2D& other) {
    if (const Handle<EnemyManager> enemy = touchedEnemy(other)) enemy->receivedDamage(_receivedDamageView);
}

}  // namespace game
