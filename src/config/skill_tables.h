#pragma once

// The tables of the skills picked during a battle. A skill says what changes; each of its value rows is one offer of
// it, with an amount and a weight.

#include <string>
#include <string_view>
#include <vector>

#include "config/cells.h"
#include "config/row_table.h"

namespace game {

// One skill. The ids are fixed by the battle: see config/ids.h.
struct SkillConfig {
    static constexpr std::string_view kName = "SkillConfig";

    int Id = 0;
    std::string Name;  // text key, with the variables "n" (the hero's name) and "0" (the amount)
    std::string Namedes;
    std::string Icon;
    std::vector<int> RelationHeroes;
    int IsGlobalSkill = 0;  // offered whatever the lineup
    int FieldId = 0;
    float MaxValue = 0;  // cap on the total taken in one battle; -1 for none
    int IsIntValue = 0;  // 1: whole amounts; 0: fractions, shown as percentages
    int RequiredField = 0;
    int BlockField = 0;
    int Hide = 0;
    int SkillRetainExclude = 0;  // not 0: the skill cannot be kept for the next battle
    int ToastShowType = 0;
    int ShowAttribute = 0;
    std::string AttributeFormat;
    int ShowRougeTextTotal = 0;  // 1: the floating text also gives the running total

    void fields(auto& f) {
        f("Id", Id);
        f("Name", Name);
        f("Namedes", Namedes);
        f("Icon", Icon);
        f("RelationHeroes", RelationHeroes);
        f("IsGlobalSkill", IsGlobalSkill);
        f("FieldId", FieldId);
        f("MaxValue", MaxValue);
        f("IsIntValue", IsIntValue);
        f("RequiredField", RequiredField);
        f("BlockField", BlockField);
        f("Hide", Hide);
        f("SkillRetainExclude", SkillRetainExclude);
        f("ToastShowType", ToastShowType);
        f("ShowAttribute", ShowAttribute);
        f("AttributeFormat", AttributeFormat);
        f("ShowRougeTextTotal", ShowRougeTextTotal);
    }
};
using SkillConfigTable = RowTable<SkillConfig>;

// One offer of a skill.
struct SkillValueConfig {
    static constexpr std::string_view kName = "SkillValueConfig";

    int Id = 0;
    int SkillId = 0;
    int Grade = 0;          // 1 to 5: the colour of its card
    std::vector<int> Tags;  // where it is offered: a play mode's number, or 100 + a box's grade
    int UnlockChapter = 0;
    int SkillRequired = 0;  // a value row that must be taken first; below 0, never offered
    int VisibleDay = 0;     // the battle second from which it is offered
    int BasicRandomFactor = 0;
    int DailyFactorModify = 0;   // weight gained every five seconds
    int RepeatFactorModify = 0;  // weight change once taken
    int MaxFactor = 0;
    float ValueMin = 0;
    float ValueMax = 0;
    std::string Desc;
    int SequenceId = 0;  // order among the values of one grade

    void fields(auto& f) {
        f("Id", Id);
        f("SkillId", SkillId);
        f("Grade", Grade);
        f("Tags", Tags);
        f("UnlockChapter", UnlockChapter);
        f("SkillRequired", SkillRequired);
        f("VisibleDay", VisibleDay);
        f("BasicRandomFactor", BasicRandomFactor);
        f("DailyFactorModify", DailyFactorModify);
        f("RepeatFactorModify", RepeatFactorModify);
        f("MaxFactor", MaxFactor);
        f("ValueMin", ValueMin);
        f("ValueMax", ValueMax);
        f("Desc", Desc);
        f("SequenceId", SequenceId);
    }
};
using SkillValueConfigTable = RowTable<SkillValueConfig>;

// A box of the skill framework, which loads this table itself.
struct SkillBoxConfig {
    static constexpr std::string_view kName = "SkillBoxConfig";

    int Id = 0;
    std::vector<int> Grades;
    int IncludeDownGrade = 0;
    int RequireTag = 0;

    void fields(auto& f) {
        f("Id", Id);
        f("Grades", Grades);
        f("IncludeDownGrade", IncludeDownGrade);
        f("RequireTag", RequireTag);
    }
};
using SkillBoxConfigTable = RowTable<SkillBoxConfig>;

// An attack element of the skill framework, which loads this table itself.
struct AttackAttributeConfig {
    static constexpr std::string_view kName = "AttackAttributeConfig";

    int Id = 0;  // an AttackAttributeType
    ColorHexConfig DamageColor;
    std::string Res;
    std::string Name;

    void fields(auto& f) {
        f("Id", Id);
        f("DamageColor", DamageColor);
        f("Res", Res);
        f("Name", Name);
    }
};
using AttackAttributeConfigTable = RowTable<AttackAttributeConfig>;

// An enemy buff of the skill framework, which loads this table itself.
struct EnemyBuffConfig {
    static constexpr std::string_view kName = "EnemyBuffConfig";

    int Id = 0;
    std::string Name;
    int Type = 0;            // an EnemyBuffType
    bool UseHashId = false;  // tell casters apart by object instead of by kind
    int AttributeField = 0;
    bool RefreshTime = false;  // applying it again restarts its timer
    float BuffCooldown = 0;    // seconds before it can return
    ColorHexConfig DamageColor;
    std::string EffectPath;
    ColorHexConfig EffectColor;

    void fields(auto& f) {
        f("Id", Id);
        f("Name", Name);
        f("Type", Type);
        f("UseHashId", UseHashId);
        f("AttributeField", AttributeField);
        f("RefreshTime", RefreshTime);
        f("BuffCooldown", BuffCooldown);
        f("DamageColor", DamageColor);
        f("EffectPath", EffectPath);
        f("EffectColor", EffectColor);
    }
};
using EnemyBuffConfigTable = RowTable<EnemyBuffConfig>;

}  // namespace game
