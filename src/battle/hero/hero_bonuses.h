// What the skills picked in this battle add to one piece. A chance is in percent, and anything else called a percent
// is a fraction.
#pragma once

namespace game {

struct HeroBonuses {
    // Shared by several heroes.
    float aggressivityPercent = 0;  // attack
    float attackSpeedPercent = 0;
    float tempAttackDistancePercent = 0;
    int stunPercent = 0;   // a chance
    int ShooterAgain = 0;  // the chance to attack twice
    bool burn = false;
    float burnPercent = 0;

    // The swordsman.
    float yueyaZhan = 0;   // the chance of a crescent ("yueya")
    float flyPercent = 0;  // its size and range
    float attackCriticalstrike = 0;
    float stunHp = 0;  // extra damage, of the base attack

    // The archer.
    int ShooterDouble = 0;  // extra arrows
    int ShooterPenetration = 0;
    int ShooterPoisoning = 0;
    bool isAttackAddForOneTarget = false;

    // The ice witch.
    int iceBuff = 0;  // the chance to freeze
    float ModeratePercent = 0;
    float frostDamage = 0;
    float snowstormPercent = 0;  // a chance
    float snowstormRange = 0;
    float snowstormTime = 0;
    float snowstormRatio = 0;  // the storm's damage and size

    // The bomber.
    float touzhiFanwei = 0;  // blast radius
    int boomNum = 0;         // bomblets
    bool hadBurn = false;    // burning ground
    float hadBurnRange = 0;
    float hadBurnPercent = 0;

    // The hunter.
    float trapPercent = 0;  // a chance
    float teamBuff = 0;     // for each other hunter, of the base attack
    float damageAddForEx = 0;
    float lieshouCriticalstrike = 0;
    float trapDie = 0;  // the chance that a kill lays a blast trap
    float exciStateAddSpeed = 0;

    // The flame dragon.
    float boomRangPercent = 0;  // the chance that burning enemies explode
    float particlDouble = 0;    // cut from the flame's interval
    bool buleHuo = false;       // blue fire
    float bluePercent = 0;

    // The golden dragon.
    int powerPercent = 0;  // a chance
    bool strikeFly = false;
    float bloodPercent = 0;  // above 0 it executes

    // The cat.
    float scaleZidan = 0;      // the size of its bullet
    bool createRound = false;  // orbs

    // The column striker.
    bool damageAddCriticalstrike = false;
};

}  // namespace game
