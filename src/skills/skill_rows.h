// Rows of the tables that only the skill framework reads. Start-up leaves those alone; they load on first use.
#pragma once

#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace game {

// None when the table or the row is missing. A missing table is reported once, and then stays empty.
template <class Record>
Row<Record> skillRow(int id) {
    using Table = RowTable<Record>;
    if (const auto loaded = GetConfig<Table>()) return loaded->GetRowData(id);

    const std::string path = fmt::format("{}{}.csv", ConfigManager::DefaultTableBundle, Record::kName);
    const auto table = std::make_shared<Table>();
    table->setSource(path);
    if (const auto file = assets().tryLoad<TextAsset>(path)) {
        table->ParseConfigure(file->text);
    } else {
        // Said once: from now on the table is there, and empty.
        logError("There is no table {}", path);
    }
    ConfigManager::Instance().setConfig(typeid(Table), table);
    return table->GetRowData(id);
}

}  // namespace game
