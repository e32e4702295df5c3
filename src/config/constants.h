/*
 * Gives the settings that exist once per game a typed home, and ties each one to the key that
 * fills it from a text file. Each struct passes itself to ConstTable, so the shared ParseConfigure
 * can reach that struct's own fields without a virtual call. There the visitor f receives a key
 * together with a reference to the member, and writes the parsed cell through it. ConfigManager
 * holds loaded tables as pointers to const, so the members are filled during the load and only
 * read afterwards, through GetConfig. A new setting therefore needs two edits, a member and a call
 * in fields.
 */
#pragma once

// The four tables of single values. A key that a file leaves out keeps the initial value given here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/cells.h"
#include "config/const_table.h"
#include "config/reward_cells.h"

namespace game {

// Rules of play. The keys from ActivityResurrectionCount on are read by nothing.
struct GamePlayConst : ConstTable<GamePlayConst> {
    // Names the file as well as the table: LoadConstCSV<GamePlayConst>() passes this and the
    // folder "Csv/" to pathOf. It has to stay a static member called ConfigName, because the
    // manager's templates spell it T::ConfigName. The tables of rows put kName in their row struct
    // instead, since there the row and the table are different types.
    static constexpr std::string_view ConfigName = "GamePlayConst";

    // The initial 0 is also what a reader gets when the file has no such key, and the member
    // cannot tell that from a 0 written in the file. Each load starts from a new object, so a key
    // deleted from the file falls back to 0 on a reload instead of keeping its earlier value.
    int GridSizeRow = 0;
    int GridSizeCol = 0;
    float GameEnemyArriveYPoint = 0;          // the world y of the town wall
    // Empty, not null, when the key is absent, so a loop over it simply does nothing, while taking
    // an element by index needs a size check first.
    std::vector<int> newPlayerHeroSkillList;  // skill values promised to the first battle
    std::vector<int> DefaultHeroIds;
    int OfflineUnlock = 0;                         // the chapter that starts idle rewards
    int OfflineUnlockAward = 0;                    // cycles granted then
    // The unit in which the neighbouring limits are counted, so changing it rescales them too.
    // With a cycle of 10 minutes, an OfflineTimeMax of 48 stands for 480 minutes and an
    // OfflineFastTimeDuration of 12 for 120; at 5 minutes the same two numbers stand for 240 and
    // 60.
    int OfflineTimeCycle = 0;                      // minutes
    int OfflineTimeMax = 0;                        // cycles
    int OfflineFastTimeDuration = 0;               // cycles
    // One entry per claim, in order: a list of three prices the claims at index 0, 1 and 2, and a
    // fourth has no entry to read. The entries stay text here, so turning one into a cost is left
    // to the reader.
    std::vector<std::string> OfflineFastItemCost;  // the cost of each of the day's quick claims
    float SpeedSlowDownCoefficient = 0;
    // From here on the values are still offered to the parser, because fields lists them. Dropping
    // one means removing both the member and its call, after which the key in the file is merely
    // ignored.
    int ActivityResurrectionCount = 0;
    int BoardInitColumnCount = 0;
    int BoardInitRowCount = 0;
    int DailyChallengeResurrectionCount = 0;
    int DefaultMaxFightSpeedGear = 0;
    int LastBossBattleFixTime = 0;
    int MainChapterMaxId = 0;
    int MergeTipEnabled = 0;
    int MergeTipMaxDropHeroGrade = 0;
    int MergeTipThreshold = 0;
    int OfflineFastADDayTimes = 0;
    int ResurgenceDiamondCost = 0;
    int ResurrectionADDailyCount = 0;
    int ResurrectionCount = 0;
    int ResurrectionTimeCount = 0;
    int RetainSkillLimitCount = 0;
    int SceneTransferHeroCount = 0;
    int SkillRecommendMaxChapter = 0;
    int SkillRefreshAdPlayCount = 0;
    int SkillRefreshUnlockChapter = 0;
    float GameEnemyAppearYPoint = 0;
    float MergeTipDelay = 0;
    float ResurrectionAdHealMaxHpRatio = 0;
    // X and Y come from two separate keys, so their lengths are independent; code that pairs them
    // by index has to check both.
    std::vector<int> RuleAddBoxPositionX;
    std::vector<int> RuleAddBoxPositionY;
    std::vector<float> FightSpeedList;

    // A template because f has to accept several member types: the declared type decides how a
    // cell is read, so turning an int into a float also changes the parsing. It is not const,
    // since f writes into the members. A member without a call here compiles but keeps its initial
    // value whatever the file says.
    void fields(auto& f) {
        // The string is the file's key and the second argument the member; nothing but this call
        // links the two. Renaming the member is harmless to the data, while changing the string
        // alone makes the file's key unknown, and so ignored.
        f("GridSizeRow", GridSizeRow);
        f("GridSizeCol", GridSizeCol);
        f("GameEnemyArriveYPoint", GameEnemyArriveYPoint);
        f("newPlayerHeroSkillList", newPlayerHeroSkillList);
        f("DefaultHeroIds", DefaultHeroIds);
        f("OfflineUnlock", OfflineUnlock);
        f("OfflineUnlockAward", OfflineUnlockAward);
        f("OfflineTimeCycle", OfflineTimeCycle);
        f("OfflineTimeMax", OfflineTimeMax);
        f("OfflineFastTimeDuration", OfflineFastTimeDuration);
        f("OfflineFastItemCost", OfflineFastItemCost);
        f("SpeedSlowDownCoefficient", SpeedSlowDownCoefficient);
        f("ActivityResurrectionCount", ActivityResurrectionCount);
        f("BoardInitColumnCount", BoardInitColumnCount);
        f("BoardInitRowCount", BoardInitRowCount);
        f("DailyChallengeResurrectionCount", DailyChallengeResurrectionCount);
        f("DefaultMaxFightSpeedGear", DefaultMaxFightSpeedGear);
        f("LastBossBattleFixTime", LastBossBattleFixTime);
        f("MainChapterMaxId", MainChapterMaxId);
        f("MergeTipEnabled", MergeTipEnabled);
        f("MergeTipMaxDropHeroGrade", MergeTipMaxDropHeroGrade);
        f("MergeTipThreshold", MergeTipThreshold);
        f("OfflineFastADDayTimes", OfflineFastADDayTimes);
        f("ResurgenceDiamondCost", ResurgenceDiamondCost);
        f("ResurrectionADDailyCount", ResurrectionADDailyCount);
        f("ResurrectionCount", ResurrectionCount);
        f("ResurrectionTimeCount", ResurrectionTimeCount);
        f("RetainSkillLimitCount", RetainSkillLimitCount);
        f("SceneTransferHeroCount", SceneTransferHeroCount);
        f("SkillRecommendMaxChapter", SkillRecommendMaxChapter);
        f("SkillRefreshAdPlayCount", SkillRefreshAdPlayCount);
        f("SkillRefreshUnlockChapter", SkillRefreshUnlockChapter);
        f("GameEnemyAppearYPoint", GameEnemyAppearYPoint);
        f("MergeTipDelay", MergeTipDelay);
        f("ResurrectionAdHealMaxHpRatio", ResurrectionAdHealMaxHpRatio);
        f("RuleAddBoxPositionX", RuleAddBoxPositionX);
        f("RuleAddBoxPositionY", RuleAddBoxPositionY);
        f("FightSpeedList", FightSpeedList);
    }
};

// The look of a battle. Only the Damage keys, which style the damage numbers, are read.
struct GameViewConst : ConstTable<GameViewConst> {
    // Also appears in the message for a table that is not loaded: GetConfig<GameViewConst>() then
    // returns a missing value described as "loaded table GameViewConst".
    static constexpr std::string_view ConfigName = "GameViewConst";

    // A scale whose key is absent arrives as 0, not 1, and nothing in this struct substitutes
    // another value, so the file has to supply each scale that is meant to show.
    float DamageFontScale = 0;
    float DamageCriticScale = 0;
    float DamageKillScale = 0;
    float DamageFontSpacingX = 0;
    float DamageCriticSpacingX = 0;
    float DamageKillSpacingX = 0;
    float DamageIconSpacingX = 0;
    float DamageResistanceScale = 0;
    float DamageResistanceSpacingX = 0;
    float DamageVulnerabilityScale = 0;
    float DamageVulnerabilitySpacingX = 0;
    float DamageFadeDelay = 0;
    float DamageDisplayDuration = 0;
    float DamageMoveSpeed = 0;
    float DamageZoomStartSin = 0;
    float DamageZoomEndSin = 0;
    float DamageZoomSpeed = 0;
    // The values that are not read start here and run to the end of the members.
    float ClickHighlightDuration = 0;
    float EnemyAppearEffectDuration = 0;
    float EnemyInfoTipInOutDuration = 0;
    float EnemyInfoTipStayDuration = 0;
    float FightEndZoomDuration = 0;
    float FightStartZoomDuration = 0;
    float FightStateCameraSize = 0;
    float FightStateCameraY = 0;
    float Hold2DestroyDuration = 0;
    float MergeStateCameraSize = 0;
    float MergeStateCameraY = 0;
    float RefillDelayPostMerge = 0;
    float SceneTransferReformationDuration = 0;
    float SceneTrasnferGap = 0;
    float TileItemDropDuration = 0;
    float TileItemMergeCreateEffectDelay = 0;
    float TileItemMoveDuration = 0;
    float TileItemZoomCreateDuration = 0;
    float TileItemZoomDestroyDuration = 0;
    // Optional, so an absent key leaves no value at all, which differs from an empty string. Test
    // it before dereferencing.
    std::optional<std::string> BoardCornerMaskLD;
    std::optional<std::string> BoardCornerMaskLU;
    std::optional<std::string> BoardCornerMaskRD;
    std::optional<std::string> BoardCornerMaskRU;
    std::optional<std::string> BossAppearEffect;
    std::optional<std::string> BossWaringBackground;
    std::optional<std::string> CoinIcon;
    std::optional<std::string> EnemyAppearEffect;
    std::optional<std::string> EnemyHitTowerEffect;
    std::optional<std::string> HeroMaxGradeEffect;
    std::optional<std::string> HeroMaxGradeHintEffect;
    std::optional<std::string> Hold2DestroyEffect;
    std::optional<std::string> SceneTransferInPortalEffect;
    std::optional<std::string> SceneTransferOutPortalEffect;
    std::optional<std::string> SkillBoxTilePrefab;
    std::optional<std::string> SpriteTilePrefab;
    std::optional<std::string> TileCreateEffect;
    std::optional<std::string> TileDestroyEffect;
    int EnemyInfoTipShow = 0;
    // With a plain ColorConfig an absent key would look like a real colour; the optional keeps the
    // two apart.
    std::optional<ColorConfig> BoardFightMaskColor;

    void fields(auto& f) {
        f("DamageFontScale", DamageFontScale);
        f("DamageCriticScale", DamageCriticScale);
        f("DamageKillScale", DamageKillScale);
        f("DamageFontSpacingX", DamageFontSpacingX);
        f("DamageCriticSpacingX", DamageCriticSpacingX);
        f("DamageKillSpacingX", DamageKillSpacingX);
        f("DamageIconSpacingX", DamageIconSpacingX);
        f("DamageResistanceScale", DamageResistanceScale);
        f("DamageResistanceSpacingX", DamageResistanceSpacingX);
        f("DamageVulnerabilityScale", DamageVulnerabilityScale);
        f("DamageVulnerabilitySpacingX", DamageVulnerabilitySpacingX);
        f("DamageFadeDelay", DamageFadeDelay);
        f("DamageDisplayDuration", DamageDisplayDuration);
        f("DamageMoveSpeed", DamageMoveSpeed);
        f("DamageZoomStartSin", DamageZoomStartSin);
        f("DamageZoomEndSin", DamageZoomEndSin);
        f("DamageZoomSpeed", DamageZoomSpeed);
        f("ClickHighlightDuration", ClickHighlightDuration);
        f("EnemyAppearEffectDuration", EnemyAppearEffectDuration);
        f("EnemyInfoTipInOutDuration", EnemyInfoTipInOutDuration);
        f("EnemyInfoTipStayDuration", EnemyInfoTipStayDuration);
        f("FightEndZoomDuration", FightEndZoomDuration);
        f("FightStartZoomDuration", FightStartZoomDuration);
        f("FightStateCameraSize", FightStateCameraSize);
        f("FightStateCameraY", FightStateCameraY);
        f("Hold2DestroyDuration", Hold2DestroyDuration);
        f("MergeStateCameraSize", MergeStateCameraSize);
        f("MergeStateCameraY", MergeStateCameraY);
        f("RefillDelayPostMerge", RefillDelayPostMerge);
        f("SceneTransferReformationDuration", SceneTransferReformationDuration);
        // The key is spelled this way in the string and in the member alike. Correcting the string
        // without the file's key would leave the member at 0.
        f("SceneTrasnferGap", SceneTrasnferGap);
        f("TileItemDropDuration", TileItemDropDuration);
        f("TileItemMergeCreateEffectDelay", TileItemMergeCreateEffectDelay);
        f("TileItemMoveDuration", TileItemMoveDuration);
        f("TileItemZoomCreateDuration", TileItemZoomCreateDuration);
        f("TileItemZoomDestroyDuration", TileItemZoomDestroyDuration);
        f("BoardCornerMaskLD", BoardCornerMaskLD);
        f("BoardCornerMaskLU", BoardCornerMaskLU);
        f("BoardCornerMaskRD", BoardCornerMaskRD);
        f("BoardCornerMaskRU", BoardCornerMaskRU);
        f("BossAppearEffect", BossAppearEffect);
        f("BossWaringBackground", BossWaringBackground);
        f("CoinIcon", CoinIcon);
        f("EnemyAppearEffect", EnemyAppearEffect);
        f("EnemyHitTowerEffect", EnemyHitTowerEffect);
        f("HeroMaxGradeEffect", HeroMaxGradeEffect);
        f("HeroMaxGradeHintEffect", HeroMaxGradeHintEffect);
        f("Hold2DestroyEffect", Hold2DestroyEffect);
        f("SceneTransferInPortalEffect", SceneTransferInPortalEffect);
        f("SceneTransferOutPortalEffect", SceneTransferOutPortalEffect);
        f("SkillBoxTilePrefab", SkillBoxTilePrefab);
        f("SpriteTilePrefab", SpriteTilePrefab);
        f("TileCreateEffect", TileCreateEffect);
        f("TileDestroyEffect", TileDestroyEffect);
        f("EnemyInfoTipShow", EnemyInfoTipShow);
        f("BoardFightMaskColor", BoardFightMaskColor);
    }
};

// Limits of event chapters. Nothing reads them.
struct ActivityChapterConstConfig : ConstTable<ActivityChapterConstConfig> {
    static constexpr std::string_view ConfigName = "ActivityChapterConstConfig";

    int ActivityPreShowChapterId = 0;
    int ActivityUnlockChapterId = 0;
    int ChallengeFreeCount = 0;
    int ChallengePreShowChapterId = 0;
    int ChallengeSpendCount = 0;
    int ChallengeSpendEnergy = 0;
    int ChallengeTaskRefresh = 0;
    int ChallengeUnlockChapterId = 0;
    // Holds several integer pairs from a single cell, so entries can be added in the file without
    // a new key or member here.
    IntMap ChallengeSpend;

    void fields(auto& f) {
        f("ActivityPreShowChapterId", ActivityPreShowChapterId);
        f("ActivityUnlockChapterId", ActivityUnlockChapterId);
        f("ChallengeFreeCount", ChallengeFreeCount);
        f("ChallengePreShowChapterId", ChallengePreShowChapterId);
        f("ChallengeSpendCount", ChallengeSpendCount);
        f("ChallengeSpendEnergy", ChallengeSpendEnergy);
        f("ChallengeTaskRefresh", ChallengeTaskRefresh);
        f("ChallengeUnlockChapterId", ChallengeUnlockChapterId);
        f("ChallengeSpend", ChallengeSpend);
    }
};

// The two chests of the task page.
struct TaskConstConfig : ConstTable<TaskConstConfig> {
    static constexpr std::string_view ConfigName = "TaskConstConfig";

    int TaskAdBox = 0;  // the videos that fill the first
    // Parsed into its structure along with the table, unlike GiftConfig::Award, which stays text
    // until a reader parses it.
    TransReduce TaskAdBoxAward;
    // No value when the key is absent, so check before looking the text up.
    std::optional<std::string> TaskAdText;  // text key
    TransReduce TaskCompleteBoxAward;
    std::optional<std::string> TaskCompleteBoxText;  // text key
    // This map and TaskRefreshNum are filled from separate cells, so a key found in one need not
    // exist in the other.
    IntMap TaskRefresh;
    IntMap TaskRefreshNum;

    void fields(auto& f) {
        f("TaskAdBox", TaskAdBox);
        f("TaskAdBoxAward", TaskAdBoxAward);
        f("TaskAdText", TaskAdText);
        f("TaskCompleteBoxAward", TaskCompleteBoxAward);
        f("TaskCompleteBoxText", TaskCompleteBoxText);
        f("TaskRefresh", TaskRefresh);
        f("TaskRefreshNum", TaskRefreshNum);
    }
};

}  // namespace game
