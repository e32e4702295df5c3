// A table with one record per line, keyed by its first column.
//
// A record describes its table: `kName` is the file's name, and `fields` lists the columns in order. To add a table,
// write its record, list it in tables.cpp, and load it in ConfigManager::LoadAllConfigs.
#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>

#include "config/config_base.h"
#include "config/row.h"

namespace game {

template <class Record, class Key = int>
class RowTable final : public ConfigBase {
public:
    static constexpr std::string_view ConfigName = Record::kName;

    // In file order.
    engine::OrderedMap<Key, Row<Record>> Rows;

    // None when the key has no row.
    Row<Record> GetRowData(const Key& key) const {
        if (const Row<Record>* row = Rows.find(key)) return *row;
        reportMiss(ConfigName, fmt::to_string(key));
        return Row<Record>::missing(fmt::format("{} row {}", ConfigName, key));
    }
    // The same for a key that a cell of another table holds, such as "StoreDrawCardsConfig row 2, LvBox": using the
    // answer of a miss names that cell too, since it is there that the table is wrong.
    Row<Record> GetRowData(const Key& key, std::string_view from) const {
        if (const Row<Record>* row = Rows.find(key)) return *row;
        reportMiss(ConfigName, fmt::to_string(key));
        return Row<Record>::missing(fmt::format("{} row {}, which {} names", ConfigName, key, from));
    }
    int GetRowCount() const { return Rows.count(); }

    void ParseConfigure(std::string_view text) override;
    static std::vector<std::string> columnNames();
};

}  // namespace game
