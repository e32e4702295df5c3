// The values that skills add up, as `FieldId`, `RequiredField` and `BlockField` of the skill table number them.
#pragma once

#include "engine/base/enum_names.h"

namespace game {

// Gives each value a fixed number that the skill table refers to. Renumbering an entry would make
// existing rows mean another value, so a new entry needs a number not yet taken. The order of the
// lines does not matter, since every number is written out.
enum class SkillField {
    GlobalAttackDamageAddedRatio = 1,
    GlobalAttackSpeedAddedRatio = 2,
    AddSteps = 3,
    AddDailySteps = 4,
    ExtraRow = 10,
    ExtraUpgradeIn5Match = 11,
    RandomUpgradeHero = 12,
    ExtraCreateForEveryDayFirstMatch = 13,
    DiagonallyMove = 14,
    ExtraCoinIn5Match = 15,
    ExtraTransferRoles = 16,
    InSceneHeroUpgrade = 21,
    AllHeroUpgrade = 22,
    TowerHPHeal = 31,
    TowerMaxHPAdded = 32,
    ImmuneFatalDamage = 33,
    DamageUpHpUpper = 34,
    DamageUpHpLoss = 35,
    EnemyMoveSpeedReduceRatio = 41,
    EnemyDeadExperienceAddedRatio = 42,
    NoHurtRecovHpValue = 43,
    // The base of the numbered fields below: field 3 is 100 + 3.
    HeroSkillFieldStart = 100,
    HeroSkillField1 = 101,
    HeroSkillField2 = 102,
    HeroSkillField3 = 103,
    HeroSkillField4 = 104,
    HeroSkillField5 = 105,
    HeroSkillField6 = 106,
    HeroSkillField7 = 107,
    HeroSkillField8 = 108,
    HeroSkillField9 = 109,
};

}  // namespace game

// Equals the highest number above, so a higher entry means raising it too.
template <>
inline constexpr int engine::kEnumLimit<game::SkillField> = 109;
