#pragma once

// The tables of a battle: enemies, chapters, waves, the experience bar and the price of heroes.

#include <string>
#include <string_view>
#include <vector>

#include "config/cells.h"
#include "config/row_table.h"

namespace game {

// One kind of enemy.
struct EnemyConfig {
    static constexpr std::string_view kName = "EnemyConfig";

    int Id = 0;
    std::string Name;
    std::string Prefab;
    int Type = 0;  // kBossEnemyType, or anything else
    int Line = 0;  // attacks find it from columns less than this far away
    int Hp = 0;
    int Attack = 0;         // damage to the town on arrival
    FloatPair Speed;        // drawn between the two
    FloatPair Scale;        // drawn between the two
    int GamePoint = 0;      // power dropped in endless mode
    int ExpProportion = 0;  // battle experience for the kill
    std::vector<AttackResistanceInfo> AttributeResitance;
    std::vector<BuffResistanceInfo> BuffResistance;
    std::string Desc;
    std::string Comment;
    std::string AppearBubble;
    std::string DamageBubble;

    void fields(auto& f) {
        f("Id", Id);
        f("Name", Name);
        f("Prefab", Prefab);
        f("Type", Type);
        f("Line", Line);
        f("Hp", Hp);
        f("Attack", Attack);
        f("Speed", Speed);
        f("Scale", Scale);
        f("GamePoint", GamePoint);
        f("ExpProportion", ExpProportion);
        f("AttributeResitance", AttributeResitance);
        f("BuffResistance", BuffResistance);
        f("Desc", Desc);
        f("Comment", Comment);
        f("AppearBubble", AppearBubble);
        f("DamageBubble", DamageBubble);
    }
};
using EnemyConfigTable = RowTable<EnemyConfig>;

// One chapter of either play mode.
struct NChapterConfig {
    static constexpr std::string_view kName = "NChapterConfig";

    int Id = 0;
    std::string Name;         // text key
    std::string Des;          // text key
    std::string Scenes;       // the background's name
    std::string MainImg;      // the picture on its map card
    std::string IsMaxChap;    // a mode's name + "Start" or "End" on its first and last chapter
    int PassDay = 0;          // the length shown on the card
    std::string ChapterWave;  // the name of its wave file
    int Hp = 0;               // the town's
    int HeroCardMax = 0;
    int CoinMax = 0;
    int FixedLocationDay = 0;
    int VictoryBox = 0;
    std::string EnemyDeathEffect;
    std::string SkillValueType;

    void fields(auto& f) {
        f("Id", Id);
        f("Name", Name);
        f("Des", Des);
        f("Scenes", Scenes);
        f("MainImg", MainImg);
        f("IsMaxChap", IsMaxChap);
        f("PassDay", PassDay);
        f("ChapterWave", ChapterWave);
        f("Hp", Hp);
        f("HeroCardMax", HeroCardMax);
        f("CoinMax", CoinMax);
        f("FixedLocationDay", FixedLocationDay);
        f("VictoryBox", VictoryBox);
        f("EnemyDeathEffect", EnemyDeathEffect);
        f("SkillValueType", SkillValueType);
    }
};
using NChapterConfigTable = RowTable<NChapterConfig>;

// One wave. Every chapter has a file of these, loaded when its battle starts.
struct NChapterWave {
    static constexpr std::string_view kName = "NChapterWave";

    int Day = 0;        // 1, 2, 3 ... without gaps
    int Time = 0;       // the battle second at which it begins
    int WaveOrder = 0;  // its round
    int Waring = 0;     // the warning: 0 for none; a boss is 3 in Round mode but 2 in endless mode
    int Type = 0;
    std::vector<IntPair> SkillBoxes;
    std::vector<EnemyGroupInfo> EnemyGroup;
    std::vector<FixedEnemyInfo> FixedEnemyGroup;
    float HpRatio = 0;
    float AttackRatio = 0;
    std::string ItemCount;  // rewards; "Mat=11", spelt just so, is power paid after the round
    int TotalExp = 0;       // player experience

    void fields(auto& f) {
        f("Day", Day);
        f("Time", Time);
        f("WaveOrder", WaveOrder);
        f("Waring", Waring);
        f("Type", Type);
        f("SkillBoxes", SkillBoxes);
        f("EnemyGroup", EnemyGroup);
        f("FixedEnemyGroup", FixedEnemyGroup);
        f("HpRatio", HpRatio);
        f("AttackRatio", AttackRatio);
        f("ItemCount", ItemCount);
        f("TotalExp", TotalExp);
    }
};
using NChapterWaveTable = RowTable<NChapterWave>;

// A wave without a round. No file uses this layout.
struct NChapterWave_2 {
    static constexpr std::string_view kName = "NChapterWave_2";

    int Day = 0;
    int Time = 0;
    int Waring = 0;
    int Type = 0;
    std::vector<IntPair> SkillBoxes;
    std::vector<EnemyGroupInfo> EnemyGroup;
    std::vector<FixedEnemyInfo> FixedEnemyGroup;
    float HpRatio = 0;
    float AttackRatio = 0;
    std::string ItemCount;
    int TotalExp = 0;

    void fields(auto& f) {
        f("Day", Day);
        f("Time", Time);
        f("Waring", Waring);
        f("Type", Type);
        f("SkillBoxes", SkillBoxes);
        f("EnemyGroup", EnemyGroup);
        f("FixedEnemyGroup", FixedEnemyGroup);
        f("HpRatio", HpRatio);
        f("AttackRatio", AttackRatio);
        f("ItemCount", ItemCount);
        f("TotalExp", TotalExp);
    }
};
using NChapterWave_2Table = RowTable<NChapterWave_2>;

// The same layout under another name.
struct NChapterWave_3 : NChapterWave_2 {
    static constexpr std::string_view kName = "NChapterWave_3";
};
using NChapterWave_3Table = RowTable<NChapterWave_3>;

// A wave with its groups left as text. No file uses this layout.
struct LevelEnemyConfig {
    static constexpr std::string_view kName = "LevelEnemyConfig";

    int Id = 0;
    int Time = 0;
    int WarmIndex = 0;
    int Etype = 0;
    std::string SkillBoxes;
    std::string EnemyGroup;
    std::string FixedEnemyGroup;
    std::string ResistanceFactor;
    std::string WeaknessFactor;
    float HpRatio = 0;
    int AttackRatio = 0;
    float StepHpRatioAdded = 0;
    float StepAttackRatioAdded = 0;
    std::string ItemCount;
    int TotalExp = 0;
    std::string HeadIcon;
    std::string ChatName;

    void fields(auto& f) {
        f("Id", Id);
        f("Time", Time);
        f("WarmIndex", WarmIndex);
        f("Etype", Etype);
        f("SkillBoxes", SkillBoxes);
        f("EnemyGroup", EnemyGroup);
        f("FixedEnemyGroup", FixedEnemyGroup);
        f("ResistanceFactor", ResistanceFactor);
        f("WeaknessFactor", WeaknessFactor);
        f("HpRatio", HpRatio);
        f("AttackRatio", AttackRatio);
        f("StepHpRatioAdded", StepHpRatioAdded);
        f("StepAttackRatioAdded", StepAttackRatioAdded);
        f("ItemCount", ItemCount);
        f("TotalExp", TotalExp);
        f("HeadIcon", HeadIcon);
        f("ChatName", ChatName);
    }
};
using LevelEnemyConfigTable = RowTable<LevelEnemyConfig>;

// One level of the battle's experience bar.
struct PlayLevelConfig {
    static constexpr std::string_view kName = "PlayLevelConfig";

    int Id = 0;
    int Experience = 0;  // fills the bar
    std::vector<IntPair> SkillBoxes;

    void fields(auto& f) {
        f("Id", Id);
        f("Experience", Experience);
        f("SkillBoxes", SkillBoxes);
    }
};
using PlayLevelConfigTable = RowTable<PlayLevelConfig>;

// The price of the n-th hero bought in a battle. The last row prices all later ones.
struct PlayHeroCost {
    static constexpr std::string_view kName = "PlayHeroCost";

    int Id = 0;
    int Experience = 0;  // in power

    void fields(auto& f) {
        f("Id", Id);
        f("Experience", Experience);
    }
};
using PlayHeroCostTable = RowTable<PlayHeroCost>;

// A colour step of the damage numbers.
struct DamageColorConfig {
    static constexpr std::string_view kName = "DamageColorConfig";

    float Ratio = 0;
    ColorConfig Color;

    void fields(auto& f) {
        f("Ratio", Ratio);
        f("Color", Color);
    }
};
using DamageColorConfigTable = RowTable<DamageColorConfig, float>;

}  // namespace game
