#pragma once

// The elements and status effects that the enemy table names by number and the skill framework acts on.

namespace game {

enum class AttackAttributeType { None = 0, Fire = 1, Water = 2, Earth = 3, Poison = 4, Light = 20, Dark = 21 };

// A label chosen by whoever adds a buff. Only AssignHeroVulnerable and Shield mean something to the code.
enum class EnemyBuffType {
    None = 0,
    Bleed = 1,
    Freeze = 2,
    Numb = 3,
    Scorch = 4,
    SlowDown = 5,
    Poison = 6,
    Lock = 7,
    Dread = 8,
    Stun = 9,
    Vulnerable = 10,
    Petrifaction = 11,
    Enchantment = 12,
    AssignHeroVulnerable = 13,
    DotDamageAdded = 14,
    Putrid = 15,
    HoldPerson = 16,
    ReducedEnemyAttack = 17,
    Shield = 18,
};

}  // namespace game
