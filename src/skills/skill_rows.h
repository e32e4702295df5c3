// Rows of the tables that only the skill framework reads. Start-up leaves those alone; they load on first use.
#pragma once

#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "engine/assets/assets.h"

namespace game {

// None when the table or the row is missing.
template <class Record>
Row<Record> skillRow(int id) {
    using Table = RowTable<Record>;
    if (const auto loaded = GetConfig<Table>()) return loaded->GetRowData(id);

    const std::string path = fmt::format("{}{}.csv", ConfigManager::DefaultTableBundle, Record::kName);
    const auto file = assets().tryLoad<TextAsset>(path);
    if (!file) return Row<Record>::missing("table " + path);
    const auto table = std::make_shared<Table>();
    table->setSource(path);
    table->ParseConfigure(file->text);
    ConfigManager::Instance().setConfig(typeid(Table), table);
    return table->GetRowData(id);
}

}  // namespace game
