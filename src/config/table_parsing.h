// How the text of a cell becomes a member, and how a file becomes a table. Only tables.cpp includes this.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "config/const_table.h"
#include "config/row_table.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"

namespace game {

// Turns configuration text into tables, in two layouts that share the readCell overloads. A
// RowTable line becomes one record, its cells matched to members purely by position, so the order
// of calls in a record's fields() must be the order of the columns. A ConstTable holds a key and
// its value per line and matches them by name. In both, fields() drives the reading by handing
// each member to a visitor, and an engine::Error from a cell is reported again with its place in
// the file.
inline void readCell(const std::string& text, int& value) {
    value = engine::parseInt(text);
}

inline void readCell(const std::string& text, float& value) {
    value = engine::parseFloat(text);
}

// Only "True", in either case, counts as true; "1" or "yes" reads as false.
inline void readCell(const std::string& text, bool& value) {
    value = engine::equalsIgnoreCase(text, "True");
}

inline void readCell(const std::string& text, std::string& value) {
    value = text;
}

// "1:10|2:20" adds 1 with 10 and 2 with 20. A piece without exactly two parts, such as "5" or
// "1:2:3", is skipped silently.
inline void readCell(const std::string& text, IntMap& map) {
    map.clear();
    for (const auto& piece : engine::split(text, '|')) {
        const auto parts = engine::split(piece, ':');
        if (parts.size() == 2) map.add(engine::parseInt(parts[0]), engine::parseInt(parts[1]));
    }
}

template <class CellType>
requires requires {
    CellType::Parse("");
}
void readCell(const std::string& text, CellType& cell) {
    cell = CellType::Parse(text);
}

// Empty pieces are dropped, so "3||5" gives two elements, not three with a blank one between.
template <class Element>
void readCell(const std::string& text, std::vector<Element>& list) {
    list.clear();
    for (const auto& piece : engine::split(text, '|', engine::EmptyPieces::Drop)) readCell(piece, list.emplace_back());
}

template <class Value>
void readCell(const std::string& text, std::optional<Value>& value) {
    readCell(text, value.emplace());
}

// A field visitor that fills a record from the cells of one line, and notes the first column as its key.
template <class Key>
struct RowReader {
    const std::vector<std::string>& cells;
    std::size_t column = 0;
    Key key = {};

    template <class Member>
    void operator()(const char*, Member& member) {
        const std::string& text = cells[column];
        // An empty cell leaves a number or bool at the record's initial value. Other types are
        // still read, so an empty cell overwrites a string's default.
        if (!text.empty() || !std::is_arithmetic_v<Member>) readCell(text, member);
        // The key is taken only if the first member has exactly the type Key; otherwise it stays
        // Key{} in each row, and the second row counts as repeated.
        if constexpr (std::same_as<Member, Key>) {
            if (column == 0) key = member;
        }
        // Advanced only after a successful read, so after an error column still points at the
        // offending cell.
        ++column;
    }
};

// What a short line lacks: the columns beyond its last cell.
inline std::string lacking(const std::vector<std::string>& columns, std::size_t cells) {
    if (cells >= columns.size()) return "";
    const std::size_t missing = columns.size() - cells;
    if (missing == 1) return fmt::format(": it has no {}", columns.back());
    return fmt::format(": it has none of the {} columns from {} on", missing, columns[cells]);
}

struct ColumnLister {
    std::vector<std::string> names;

    void operator()(const char* name, const auto&) { names.emplace_back(name); }
};

template <class Record, class Key>
std::vector<std::string> RowTable<Record, Key>::columnNames() {
    ColumnLister columns;
    Record().fields(columns);
    return columns.names;
}

template <class Record, class Key>
void RowTable<Record, Key>::ParseConfigure(std::string_view text) {
    Rows.clear();
    const std::vector<std::string> columns = columnNames();
    for (const Line& line : dataLines(text)) {
        // Checked before reading, since RowReader indexes the cells without a bounds check. A
        // mismatch ends the parse; rows added before it stay.
        if (line.cells.size() != columns.size()) {
            LogError("{1}: {0}列数与原配置不符 ({2} cells, not {3}){4}", ConfigName, placeOf(line, ConfigName),
                     line.cells.size(), columns.size(), lacking(columns, line.cells.size()));
            return;
        }
        auto record = std::make_shared<Record>();
        RowReader<Key> reader{line.cells};
        try {
            record->fields(reader);
        } catch (const engine::Error& error) {
            engine::fail("{}: {}: {}", placeOf(line, ConfigName), columns[reader.column], error.what());
        }
        // Runs after the last member is filled, so a record's check may compare its members with
        // each other.
        if constexpr (requires { record->checkCells(); }) {
            try {
                record->checkCells();
            } catch (const engine::Error& error) {
                engine::fail("{}: {}", placeOf(line, ConfigName), error.what());
            }
        }
        if (!Rows.tryAdd(reader.key, Row<Record>(std::move(record))))
            engine::fail("{}: the key {} is repeated", placeOf(line, ConfigName), reader.key);
    }
}

// Values are applied only after the last line, so a short line anywhere leaves every key at its initial value.
template <class Table>
void ConstTable<Table>::ParseConfigure(std::string_view text) {
    engine::OrderedMap<std::string, Line> lines;
    for (const Line& line : dataLines(text)) {
        if (line.cells.size() < 3) return LogError("{}: CommonConst列数不符", placeOf(line, Table::ConfigName));
        if (!lines.tryAdd(line.cells[0], line))
            engine::fail("{}: the key {} is repeated", placeOf(line, Table::ConfigName), line.cells[0]);
    }
    // A key absent from the file leaves its member untouched, and a line whose key no member asks
    // for is ignored.
    auto readKey = [&](const char* key, auto& member) {
        const Line* line = lines.find(key);
        try {
            if (line) readCell(line->cells[1], member);
        } catch (const engine::Error& error) {
            engine::fail("{}: {}: {}", placeOf(*line, Table::ConfigName), key, error.what());
        }
    };
    static_cast<Table*>(this)->fields(readKey);
}

}  // namespace game
