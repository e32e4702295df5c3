// The ids that the code relies on. The tables under content/Csv must keep them.
#pragma once

namespace game {

// Every other material is found by its tag in the material table.
namespace MaterialId {

constexpr int Gold = 1;
constexpr int Energy = 3;
constexpr int Diamond = 4;
constexpr int PlayerExp = 5;
constexpr int CardBoxExp = 6;
constexpr int PassPoints = 10000;

}  // namespace MaterialId

// Also the id of the hero's card among the materials.
namespace HeroId {

constexpr int kSwordsman = 101;
constexpr int kArcher = 102;
constexpr int kWitch = 103;
constexpr int kBomber = 104;
constexpr int kHunter = 105;
constexpr int kFlameDragon = 106;
constexpr int kGoldenDragon = 107;
constexpr int kCat = 108;
constexpr int kStriker = 109;
constexpr int kFirst = kSwordsman;
constexpr int kLast = kStriker;
// A skill box stands on the board like a hero.
constexpr int kBox = 1001;

}  // namespace HeroId

// The material under which the battle's currency, power, travels.
constexpr int kPowerMaterialId = 11;
constexpr int kBossEnemyType = 2;
// A box of grade n offers the skill values tagged kBoxTagBase + n.
constexpr int kBoxTagBase = 100;

constexpr int heroLevelRowId(int heroId, int level) {
    return heroId * 1000 + level;
}

constexpr int heroGradeRowId(int heroId, int grade) {
    return heroId * 100 + grade;
}

namespace SkillId {

constexpr int kAttack = 1;
constexpr int kAttackSpeed = 2;
constexpr int kPowerNow = 3;
constexpr int kPowerIncome = 4;
constexpr int kPowerInterest = 5;
constexpr int kExtraRow = 10;
constexpr int kPromoteRandom = 12;
constexpr int kHealTown = 31;
constexpr int kTownMaxHp = 32;
constexpr int kSlowEnemies = 41;
constexpr int kExperience = 42;
constexpr int kHealOverTime = 43;
constexpr int kHealEachRound = 44;
constexpr int kRerollSlot = 51;
constexpr int kBoxToHero = 53;
constexpr int kBoxesOfGrade1 = 54;
constexpr int kBoxesOfGrade2 = 5502;
constexpr int kBoxesOfGrade3 = 5503;
constexpr int kBoxesOfGrade4 = 5504;
constexpr int kBoxesOfGrade5 = 5505;

// Every hero has eight skills, numbered by slot. The first two are alike for all: one promotes the hero's low-grade
// pieces, the other raises the grade at which it is bought.
constexpr int kPromoteSlot = 1;
constexpr int kStartGradeSlot = 2;
constexpr int kSlotsPerHero = 8;

constexpr int ofHero(int heroId, int slot) {
    return 100000 + (heroId - 100) * 100 + slot;
}
constexpr bool belongsToHero(int skillId) {
    return skillId >= ofHero(HeroId::kFirst, 1) && skillId <= ofHero(HeroId::kLast, kSlotsPerHero);
}
constexpr int heroOf(int skillId) {
    return 100 + (skillId - 100000) / 100;
}
constexpr int slotOf(int skillId) {
    return skillId % 100;
}

constexpr int kSwordCrescent = 100103;
constexpr int kSwordCrescentSize = 100104;
constexpr int kSwordCritical = 100105;
constexpr int kSwordAttack = 100106;
constexpr int kSwordStun = 100107;
constexpr int kSwordHeavyBlow = 100108;

constexpr int kArcherExtraArrows = 100203;
constexpr int kArcherPierce = 100204;
constexpr int kArcherPoison = 100205;
constexpr int kArcherSecondVolley = 100206;
constexpr int kArcherSpeed = 100207;
constexpr int kArcherFocus = 100208;

constexpr int kWitchFreeze = 100303;
constexpr int kWitchDeepFreeze = 100304;
constexpr int kWitchSlow = 100305;
constexpr int kWitchShatter = 100306;
constexpr int kWitchSnowstorm = 100307;
constexpr int kWitchSnowstormSize = 100308;

constexpr int kBomberBlast = 100403;
constexpr int kBomberBurn = 100404;
constexpr int kBomberRange = 100405;
constexpr int kBomberBomblets = 100406;
constexpr int kBomberBurningGround = 100407;
constexpr int kBomberGroundDamage = 100408;

constexpr int kHunterTrap = 100503;
constexpr int kHunterPack = 100504;
constexpr int kHunterExploit = 100505;
constexpr int kHunterCritical = 100506;
constexpr int kHunterBlastTrap = 100507;
constexpr int kHunterKillSpeed = 100508;

constexpr int kFlameRange = 100603;
constexpr int kFlameBurn = 100604;
constexpr int kFlameBurnDamage = 100605;
constexpr int kFlameExplosion = 100606;
constexpr int kFlameRate = 100607;
constexpr int kFlameBlue = 100608;

constexpr int kGoldenPowerDrop = 100703;
constexpr int kGoldenRepeat = 100704;
constexpr int kGoldenKnockBack = 100705;
constexpr int kGoldenRange = 100706;
constexpr int kGoldenExecute = 100707;
constexpr int kGoldenBigClaw = 100708;

constexpr int kCatBulletSize = 100803;
constexpr int kCatAura = 100804;
constexpr int kCatOrbs = 100805;
constexpr int kCatAuraCorners = 100806;
constexpr int kCatRepeat = 100807;
constexpr int kCatSweep = 100808;

constexpr int kStrikerSkipGrade = 100903;
constexpr int kStrikerRange = 100904;
constexpr int kStrikerStun = 100905;
constexpr int kStrikerAttack = 100906;
constexpr int kStrikerSpeed = 100907;
constexpr int kStrikerExploit = 100908;

}  // namespace SkillId

}  // namespace game
