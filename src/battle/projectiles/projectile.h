// What all flying attack objects share: a packet, a speed, and a range at which they go back to their pool. They stand
// still while the battle is paused.
#pragma once

#include <string>

#include "battle/damage_packet.h"
#include "core/prelude.h"

namespace game {

class EnemyManager;

class Projectile : public Component {
public:
    void fields(Fields& f) override;
    void onEnable() override { _distance = 0; }

    Vec2 Velocity() const { return _velocity; }
    void setVelocity(Vec2 velocity) { _velocity = velocity; }
    float MaxDistance() const { return _maxDistance; }
    void setMaxDistance(float distance) { _maxDistance = distance; }
    // Only a note: the damage is the packet's.
    int Aggressivity() const { return _aggressivity; }
    void setAggressivity(int value) { _aggressivity = value; }

protected:
    // One frame's step. True when that has used up its range.
    bool fly(Vec2 direction);
    void flyOrExpire(Vec2 direction);
    void showHit(const std::string& effectName, const EnemyManager& enemy, float seconds) const;

    receivedDamageView _receivedDamageView;
    Vec2 _velocity{0};  // the speed along each axis
    Vec2 offset{0};     // the latest step
    float _maxDistance = 10;

private:
    float _distance = 0;
    int _aggressivity = 0;
};

// One that stops in the first enemy that its packet doesn't let it pass through.
class PiercingProjectile : public Projectile {
protected:
    void arm(receivedDamageView packet);
    void countHit();

    bool isActive = false;

private:
    int ispenetrateNum = 0;  // enemies that it passes through
    int penetrateNum = 0;    // hits so far
};

}  // namespace game
