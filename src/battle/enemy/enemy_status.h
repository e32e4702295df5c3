// What ails an enemy. All times are seconds left.
#pragma once

namespace game {

// Poison or a burn: so much damage once a second.
struct DamageOverTime {
    // A fresh one first ticks after a second; a renewed one keeps its rhythm.
    void apply(float seconds, int damagePerTick) {
        if (!running()) sinceTick = 0;
        time = seconds;
        damage = damagePerTick;
    }

    // Whether a tick is due.
    bool advance(float seconds) {
        sinceTick += seconds;
        if (sinceTick < 1 || !running()) return false;
        time -= 1;
        sinceTick = 0;
        return true;
    }

    bool running() const { return time > 0; }

    float time = 0;
    float sinceTick = 0;
    int damage = 0;
};

struct EnemyStatus {
    DamageOverTime methysis;  // poison
    DamageOverTime burn;
    DamageOverTime Bitiburn;  // the bomber's
    float stunTime = 0;
    float frostTime = 0;
    float frostImmunity = 0;
    float trapTime = 0;
    float speedmoderatepercent = 0;  // the slow, which never wears off
    float flashKill = 0;             // below this share of its hit points any hit kills it
};

}  // namespace game
