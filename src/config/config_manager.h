// Where the tables live at run time. Start-up loads nearly all of them and then builds the lookups; a battle loads its
// wave file, and the season pass its rewards, when they need them.
//
//   const int hp = GetConfig<EnemyConfigTable>()->GetRowData(id)->Hp;
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "config/lookups.h"
#include "config/row_table.h"
#include "config/skill_ref.h"
#include "core/prelude.h"
#include "core/singleton.h"

namespace game {

class ConfigManager : public Singleton<ConfigManager> {
public:
    // The member of a row table that names its file; the loads below read it as T::ConfigName.
    static constexpr std::string_view TableConfigFileNameProperty = "ConfigName";
    static constexpr std::string_view DefaultTableBundle = "Csv/";
    static constexpr std::string_view DefaultConstBundle = "Csv/";

    // None until BuildRefs has run.
    Shared<game::HeroQualityRef> HeroQualityRef = Shared<game::HeroQualityRef>::missing("HeroQualityRef yet");
    Shared<game::HeroGradeRef> HeroGradeRef = Shared<game::HeroGradeRef>::missing("HeroGradeRef yet");
    Shared<game::HeroLevelRef> HeroLevelRef = Shared<game::HeroLevelRef>::missing("HeroLevelRef yet");
    Shared<SkillRef> OriginalSkillRef = Shared<SkillRef>::missing("SkillRef yet");
    Shared<game::PayRef> PayRef = Shared<game::PayRef>::missing("PayRef yet");

    // Sends the tables' messages to the log, unless a sink is installed already.
    ConfigManager();

    // None when the table is not loaded. Never loads.
    template <class T>
    Shared<T> GetConfig() const {
        if (auto table = GetConfig(typeid(T))) return Shared<T>(std::static_pointer_cast<const T>(std::move(table)));
        return Shared<T>::missing("loaded table " + std::string(T::ConfigName));
    }
    std::shared_ptr<const ConfigBase> GetConfig(std::type_index type) const;

    // Starts the start-up loads. While assets load asynchronously, wait for them before BuildRefs.
    void LoadAllConfigs();
    // Throws, naming the table, when one that the lookups need is not loaded.
    void BuildRefs();

    // These two start a load from the table's own file. A failure is logged and leaves the entry as it was.
    template <class T>
    void LoadTableCSV() {
        startLoad(typeid(T), std::make_shared<T>(), pathOf(DefaultTableBundle, T::ConfigName));
    }
    template <class T>
    void LoadConstCSV() {
        startLoad(typeid(T), std::make_shared<T>(), pathOf(DefaultConstBundle, T::ConfigName));
    }

    // Loads and registers a table from any file. A failure goes to whoever awaits it.
    template <class T>
    Task<Shared<T>> LoadTableCSV(std::string path) {
        const std::shared_ptr<const T> table = co_await LoadConfig<T>(std::move(path));
        setConfig(typeid(T), table);
        co_return GetConfig<T>();
    }

    template <class T>
    void UnLoadTableCSV() {
        _configs.erase(typeid(T));
    }

    // Loads a table without registering it. Null when the load gives no asset.
    template <std::derived_from<ConfigBase> T>
    static Task<std::shared_ptr<const T>> LoadConfig(std::string path) {
        const auto table = std::make_shared<T>();
        const bool found = co_await readInto(table, std::move(path));
        co_return found ? table : nullptr;
    }

    // Registers a table made elsewhere, such as one that a test has parsed from its own text.
    void setConfig(std::type_index type, std::shared_ptr<const ConfigBase> table);

private:
    static std::string pathOf(std::string_view folder, std::string_view name);
    static Task<bool> readInto(std::shared_ptr<ConfigBase> table, std::string path);
    void startLoad(std::type_index type, std::shared_ptr<ConfigBase> table, std::string path);
    Task<> loadAndRegister(std::type_index type, std::shared_ptr<ConfigBase> table, std::string path);

    std::unordered_map<std::type_index, std::shared_ptr<const ConfigBase>> _configs;
};

template <class T>
Shared<T> GetConfig() {
    return ConfigManager::Instance().GetConfig<T>();
}

}  // namespace game
