/*
 * Records who fired a projectile, and which enemies are inside its trigger as colliders enter and
 * leave.
 */
#include "skills/units/fire_out.h"

#include "engine/physics/collider.h"
#include "skills/units/enemy.h"

namespace game {

void FireOut::Init(Handle<game::Hero> hero) {
    _hero = std::move(hero);
    _enemy = nullptr;
}

void FireOut::Init(Handle<game::Enemy> enemy) {
    _hero = nullptr;
    _enemy = std::move(enemy);
}

void FireOutTriggerEnter2D::onTriggerEnter(Collider2D& other) {
    if (const auto enemy = other.gameObject().get<Enemy>()) Enemies.push_back(enemy);
}

void FireOutTriggerEnter2D::onTriggerExit(Collider2D& other) {
    // Removes one entry, so an enemy with two colliders stays listed until both have left. A
    // collider without an Enemy matches nothing.
    const auto found = std::ranges::find(Enemies, other.gameObject().get<Enemy>());
    if (found != Enemies.end()) Enemies.erase(found);
}

}  // namespace game
