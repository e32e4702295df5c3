#pragma once

// The tables of the heroes: who they are, how they grow between battles (levels) and within one (grades), and the
// pools that their cards are drawn from.

#include <string>
#include <string_view>
#include <vector>

#include "config/reward_cells.h"
#include "config/row_table.h"

namespace game {

// One hero.
struct HeroConfig {
    static constexpr std::string_view kName = "HeroConfig";

    int Id = 0;
    std::string Name;              // text key; with "Description" appended, the key of the hero's blurb
    int Quality = 0;               // a HeroQualityConfig row
    int StartLevel = 0;            // the level at which the hero is unlocked
    int LockInvisible = 0;         // 1 hides the card while the hero is locked
    IntMap Skills;                 // hero level -> the skill that it opens
    std::vector<int> ExtraSkills;  // skills open at every level
    int LevelUpItemId = 0;
    IntMap UnlockConditions;  // key 1: the chapter to pass; key 2: an event
    int UnlockCount = 0;
    std::string AttackDescription;
    std::string EffectDurationDescription;
    std::string EffectDurationIcon;
    std::string ExtraAttributeDescription;
    std::string ExtraAttributeIcon;
    std::string GlobalBehavior;
    int AttackAttribute = 0;  // an AttackAttributeType
    std::string HeroShowIcon;

    void fields(auto& f) {
        f("Id", Id);
        f("Name", Name);
        f("Quality", Quality);
        f("StartLevel", StartLevel);
        f("LockInvisible", LockInvisible);
        f("Skills", Skills);
        f("ExtraSkills", ExtraSkills);
        f("LevelUpItemId", LevelUpItemId);
        f("UnlockConditions", UnlockConditions);
        f("UnlockCount", UnlockCount);
        f("AttackDescription", AttackDescription);
        f("EffectDurationDescription", EffectDurationDescription);
        f("EffectDurationIcon", EffectDurationIcon);
        f("ExtraAttributeDescription", ExtraAttributeDescription);
        f("ExtraAttributeIcon", ExtraAttributeIcon);
        f("GlobalBehavior", GlobalBehavior);
        f("AttackAttribute", AttackAttribute);
        f("HeroShowIcon", HeroShowIcon);
    }
};
using HeroConfigTable = RowTable<HeroConfig>;

// A hero at one level.
struct HeroLevelConfig {
    static constexpr std::string_view kName = "HeroLevelConfig";

    int Id = 0;  // hero * 1000 + level
    int HeroId = 0;
    int Level = 0;
    int AttackDamage = 0;
    float AttackInterval = 0;  // seconds
    float AttackDistance = 0;  // world units
    float EffectDuration = 0;
    float ExtraAttributeValue = 0;
    TransReduce Costs;   // the price of reaching this level; at level 1, of unlocking the hero
    std::string UiShow;  // the portrait

    void fields(auto& f) {
        f("Id", Id);
        f("HeroId", HeroId);
        f("Level", Level);
        f("AttackDamage", AttackDamage);
        f("AttackInterval", AttackInterval);
        f("AttackDistance", AttackDistance);
        f("EffectDuration", EffectDuration);
        f("ExtraAttributeValue", ExtraAttributeValue);
        f("Costs", Costs);
        f("UiShow", UiShow);
    }
};
using HeroLevelConfigTable = RowTable<HeroLevelConfig>;

// A hero at one merge grade.
struct HeroGradeConfig {
    static constexpr std::string_view kName = "HeroGradeConfig";

    int Id = 0;  // hero * 100 + grade
    int HeroId = 0;
    int Grade = 0;
    float AttackRatio = 0;
    float AttackSpeedRatio = 0;  // lengthens the interval between attacks
    std::string Sprite;          // the board piece's template
    std::string FightPrefab;     // the attack's template; empty for none

    void fields(auto& f) {
        f("Id", Id);
        f("HeroId", HeroId);
        f("Grade", Grade);
        f("AttackRatio", AttackRatio);
        f("AttackSpeedRatio", AttackSpeedRatio);
        f("Sprite", Sprite);
        f("FightPrefab", FightPrefab);
    }
};
using HeroGradeConfigTable = RowTable<HeroGradeConfig>;

// A rarity, and the look of its cards.
struct HeroQualityConfig {
    static constexpr std::string_view kName = "HeroQualityConfig";

    int Id = 0;
    std::string BottomMask;
    std::string Background;
    std::string Effect;
    int MaxGrade = 0;

    void fields(auto& f) {
        f("Id", Id);
        f("BottomMask", BottomMask);
        f("Background", Background);
        f("Effect", Effect);
        f("MaxGrade", MaxGrade);
    }
};
using HeroQualityConfigTable = RowTable<HeroQualityConfig>;

// A set of heroes to draw cards from.
struct HeroPoolConfig {
    static constexpr std::string_view kName = "HeroPoolConfig";

    int Id = 0;
    IntMap ItemId;  // only the keys (hero ids) count: every hero is equally likely

    void fields(auto& f) {
        f("Id", Id);
        f("ItemId", ItemId);
    }
};
using HeroPoolConfigTable = RowTable<HeroPoolConfig>;

// What a "card" reward draws from.
struct HeroBagConfig {
    static constexpr std::string_view kName = "HeroBagConfig";

    int Id = 0;
    std::string Icon;
    IntMap PoolId;        // pool -> weight
    int DisableLock = 0;  // above 0 skips locked heroes
    int DisableMax = 0;   // above 0 skips heroes at their top level
    int UseDynamic = 0;
    int Base = 0;
    int DisabledNotHas = 0;  // above 0 skips the heroes that the player *does* own

    void fields(auto& f) {
        f("Id", Id);
        f("Icon", Icon);
        f("PoolId", PoolId);
        f("DisableLock", DisableLock);
        f("DisableMax", DisableMax);
        f("UseDynamic", UseDynamic);
        f("Base", Base);
        f("DisabledNotHas", DisabledNotHas);
    }
};
using HeroBagConfigTable = RowTable<HeroBagConfig>;

}  // namespace game
