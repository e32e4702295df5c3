// What all tables of design data have in common: each fills itself from the text of one file under Csv/.
//
// A file is lines of cells between commas, with no quoting and no trimming. Lines that are empty or start with "#",
// "%" or "$" are comments.
#pragma once

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace game {

// A cell written key:value|key:value.
using IntMap = engine::OrderedMap<int, int>;

class ConfigBase {
public:
    // A fault cost the table some of its lines. A miss is a look-up of an absent key, which is ordinary.
    enum class Severity { Fault, Miss };
    using Sink = std::function<void(Severity, const std::string&)>;

    virtual ~ConfigBase() = default;

    // Throws, naming the file and the line, when a cell is malformed or a key is repeated. A line of the wrong width
    // only ends the parse, with a message to the sink.
    virtual void ParseConfigure(std::string_view text) = 0;

    // The file that messages name.
    void setSource(std::string path) { source_ = std::move(path); }

    // The sink of every table's messages. While it is empty they are dropped; ConfigManager points it at the log.
    static Sink& ErrorLogger();
    static void LogError(const std::string& message);
    template <class First, class... Rest>
    static void LogError(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        LogError(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

protected:
    struct Line {
        int number = 0;
        std::vector<std::string> cells;
    };
    static void reportMiss(std::string_view tableName, const std::string& key);
    static std::vector<Line> dataLines(std::string_view text);
    // "Csv/HeroConfig.csv:12".
    std::string placeOf(const Line& line, std::string_view tableName) const;

private:
    std::string source_;
};

}  // namespace game
