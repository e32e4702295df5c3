// A "fire-out" is a projectile of the skill framework. It is pooled, and told anew for each flight who fired it.
#pragma once

#include <vector>

#include "skills/units/unit_interfaces.h"

namespace game {

class FireOut : public Component {
public:
    // A flight has one firer: each of these forgets the last flight's.
    void Init(Handle<game::Hero> hero);
    void Init(Handle<game::Enemy> enemy);

    const Handle<game::Hero>& Hero() const { return _hero; }
    const Handle<game::Enemy>& Enemy() const { return _enemy; }

private:
    Handle<game::Hero> _hero;
    Handle<game::Enemy> _enemy;
};

// Keeps the enemies that are inside its object's trigger, one entry for each of their colliders.
class FireOutTriggerEnter2D : public Component {
public:
    void onEnable() override { Enemies.clear(); }
    void onDisable() override { Enemies.clear(); }
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    std::vector<Handle<Enemy>> Enemies;
};

}  // namespace game
