/*
 * Loads the design tables, keeps them by type and builds the look-ups derived from them. A load
 * reads the file's text, has the table parse it and only then registers the table, so a
 * half-parsed one is never handed out. An exception on the way stops the start of the game through
 * InitLoad, as does a fault reported to the sink installed here. BuildRefs works on registered
 * tables and so has to wait until the loads it depends on are done.
 */
#include "config/config_manager.h"

#include "boot/asset_manager.h"
#include "boot/init_load.h"
#include "config/battle_tables.h"
#include "config/constants.h"
#include "config/economy_tables.h"
#include "config/guide_tables.h"
#include "config/hero_tables.h"
#include "config/reward_tables.h"
#include "config/skill_tables.h"
#include "config/task_tables.h"
#include "engine/assets/assets.h"

namespace game {

namespace {

template <class Lookup, class... Sources>
Shared<Lookup> build(const Sources&... sources) {
    return Shared<Lookup>(std::make_shared<const Lookup>(sources...));
}

}  // namespace

ConfigManager::ConfigManager() {
    // The sink is shared by all tables, so one that is already installed is kept.
    if (ConfigBase::ErrorLogger()) return;
    ConfigBase::ErrorLogger() = [](ConfigBase::Severity severity, const std::string& message) {
        // A table that lost lines is no ground to start on.
        if (severity == ConfigBase::Severity::Fault) InitLoad::stopAt(message);
        logMessage(severity == ConfigBase::Severity::Fault ? LogLevel::Error : LogLevel::Info, message);
    };
}

// Null has two meanings: the type was never registered, or its file exists but gave no asset.
std::shared_ptr<const ConfigBase> ConfigManager::GetConfig(std::type_index type) const {
    const auto entry = _configs.find(type);
    return entry == _configs.end() ? nullptr : entry->second;
}

// Replaces an earlier table of the same type. Whoever still holds the old pointer keeps that table
// alive.
void ConfigManager::setConfig(std::type_index type, std::shared_ptr<const ConfigBase> table) {
    _configs[type] = std::move(table);
}

void ConfigManager::LoadAllConfigs() {
    LoadTableCSV<UnLockConfigTable>();
    LoadTableCSV<GuideConfigTable>();
    LoadTableCSV<GuideIdConfigTable>();
    LoadTableCSV<MaterialConfigTable>();
    LoadTableCSV<PayConfigTable>();
    LoadTableCSV<AdConfigTable>();
    LoadTableCSV<CommonCDConfigTable>();
    LoadTableCSV<MainBoxConfigTable>();
    LoadConstCSV<ActivityChapterConstConfig>();
    LoadConstCSV<GamePlayConst>();
    LoadTableCSV<EnemyConfigTable>();
    LoadTableCSV<NChapterConfigTable>();
    LoadTableCSV<HeroConfigTable>();
    LoadTableCSV<HeroLevelConfigTable>();
    LoadTableCSV<HeroGradeConfigTable>();
    LoadTableCSV<HeroQualityConfigTable>();
    LoadTableCSV<PlayLevelConfigTable>();
    LoadTableCSV<SkillConfigTable>();
    LoadTableCSV<SkillValueConfigTable>();
    LoadConstCSV<GameViewConst>();
    LoadTableCSV<DamageColorConfigTable>();
    LoadTableCSV<PlayHeroCostTable>();
    LoadTableCSV<TipsConfigTable>();
    LoadTableCSV<PlayerExpConfigTable>();
    LoadTableCSV<StoreDrawCardsConfigTable>();
    LoadTableCSV<DrawCardsConfigTable>();
    LoadTableCSV<StoreDrawCardLvConfigTable>();
    LoadTableCSV<HeroPoolConfigTable>();
    LoadTableCSV<HeroBagConfigTable>();
    LoadTableCSV<GiftConfigTable>();
    LoadTableCSV<PassConfigTable>();
    LoadTableCSV<firstPayTable>();
    LoadTableCSV<offlineRewardTable>();
    LoadTableCSV<TaskConfigTable>();
    LoadTableCSV<TaskDesConfigTable>();
    LoadConstCSV<TaskConstConfig>();
    LoadTableCSV<TaskTypeConfigTable>();
    LoadTableCSV<ShopConfigTable>();
    LoadTableCSV<FundConfigTable>();
}

// The tables are dereferenced without a test for null, so each one named here must have loaded.
// HeroQualityRef is built before HeroGradeRef, which takes it as a source.
void ConfigManager::BuildRefs() {
    HeroQualityRef = build<game::HeroQualityRef>(*GetConfig<HeroConfigTable>(), *GetConfig<HeroQualityConfigTable>());
    PayRef = build<game::PayRef>(*GetConfig<PayConfigTable>());
    HeroGradeRef = build<game::HeroGradeRef>(*GetConfig<HeroGradeConfigTable>(), HeroQualityRef);
    HeroLevelRef = build<game::HeroLevelRef>(*GetConfig<HeroLevelConfigTable>());
    OriginalSkillRef = build<SkillRef>();
}

std::string ConfigManager::pathOf(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}.csv", folder, name);
}

// The table and the path are taken by value, so that the coroutine owns them while it is
// suspended. The result is false only when the file exists but its asset didn't load; an absent
// file throws.
Task<bool> ConfigManager::readInto(std::shared_ptr<ConfigBase> table, std::string path) {
    const std::shared_ptr<TextAsset> asset = co_await AssetManager::Instance().LoadAsset<TextAsset>(path);
    // Freed by path whether or not the load succeeded. The text stays readable below because the
    // local pointer still shares the asset.
    AssetManager::Instance().FreeAsset(path);
    if (!asset && !assets().exists(path)) fail("The table {} is missing", path);
    if (!asset) co_return false;
    // The source must be set before the parse, or its errors would name the table instead of the
    // file.
    table->setSource(path);
    table->ParseConfigure(asset->text);
    co_return true;
}

void ConfigManager::startLoad(std::type_index type, std::shared_ptr<ConfigBase> table, std::string path) {
    spawn(loadAndRegister(type, std::move(table), std::move(path)), this);
}

Task<> ConfigManager::loadAndRegister(std::type_index type, std::shared_ptr<ConfigBase> table, std::string path) {
    bool found = false;
    try {
        // The table is copied into the call, not moved, because it is registered afterwards.
        found = co_await readInto(table, std::move(path));
    } catch (const std::exception& error) {
        InitLoad::stopAt(error.what());
        // Rethrowing skips setConfig, so after a failed parse the type keeps whatever entry it
        // had.
        throw;
    }
    setConfig(type, found ? table : nullptr);
}

}  // namespace game
