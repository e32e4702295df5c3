// Every hit travels as one packet: an attack value and a list of effects. Projectiles and areas read the effects that
// shape them; the enemy applies its own in the order of the list, and ignores the rest.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.h"

namespace game {

// Each comment says what the effect's first and second value are. A "share" is a share of the packet's attack.
enum class attackBuff {
    NormalAttack,
    Criticalstrike,          // extra fraction, of this base attack
    Vertigo,                 // seconds of stun
    VertigoAttack,           // extra damage
    speedModerate,           // the fraction by which it slows, for good
    ExplosiveDamage,         // only marks the hit of an explosion
    ExplosiveDamageForBurn,  // burning enemies explode: radius, share
    penetrate,               // enemies to pass through
    methysis,                // poison: seconds, share each second
    frost,                   // seconds of freeze
    frostDamage,             // extra share against the frozen
    snowstorm,               // radius, seconds
    addRange,                // blast radius added
    addRangePercent,         // the same as a fraction
    burn,                    // seconds, share each second
    BitiBurn,                // the bomber's burn, which runs beside the other
    burnBoom,                // bomblets: count, share
    hadBurn,                 // burning ground: radius, and damage (to the bomb) or seconds (to the ground)
    trap,                    // seconds of hold; cancels the damage so far
    damageAddForExe,         // extra damage against the afflicted
    boomTrap,                // a kill lays a blast trap: radius, share
    createPower,             // a kill drops power
    bloodPercent,            // the fraction of its hit points below which any hit kills the enemy
    strikeFly,               // a kill knocks it away from `direction`: damage to those in its way
    particleDouble,          // the fraction cut from a flame's interval
};

struct heroAttackType {
    game::attackBuff attackBuff = game::attackBuff::NormalAttack;
    float buffValue1 = 0;
    float buffValue2 = 0;
    engine::Vec3 direction{0};  // where the attacker stands
};

struct receivedDamageView {
    int attackAggressivity = 0;
    int heroId = 0;
    int gameObjId = 0;  // the attacking piece, if it wants to hear of the kill
    float waitTime = 0;
    std::vector<heroAttackType> heroattackType{};

    heroAttackType& add(attackBuff kind, float value1 = 0, float value2 = 0) {
        return heroattackType.emplace_back(heroAttackType{kind, value1, value2});
    }
    // The first effect of that kind, or null.
    const heroAttackType* find(attackBuff kind) const {
        const auto found = std::ranges::find(heroattackType, kind, &heroAttackType::attackBuff);
        return found == heroattackType.end() ? nullptr : &*found;
    }
    // A plain packet from the same kind of hero.
    receivedDamageView derived(int attack) const { return {.attackAggressivity = attack, .heroId = heroId}; }
};

}  // namespace game
