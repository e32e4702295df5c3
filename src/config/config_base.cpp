/*
 * Splits a table's text into numbered lines of cells, and passes messages about tables to one
 * shared sink, which drops them while it is empty.
 */
#include "config/config_base.h"

#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace game {
using namespace engine;

namespace {

struct InstalledSink {
    ConfigBase::Sink sink;
};

bool isComment(std::string_view line) {
    // The test for an empty line must come first, since the others read line[0].
    return line.empty() || line[0] == '\0' || line[0] == '#' || line[0] == '%' || line[0] == '$';
}

}  // namespace

ConfigBase::Sink& ConfigBase::ErrorLogger() {
    return global<InstalledSink>().sink;
}

void ConfigBase::LogError(const std::string& message) {
    if (const Sink& sink = ErrorLogger()) sink(Severity::Fault, message);
}

void ConfigBase::reportMiss(std::string_view tableName, const std::string& key) {
    if (const Sink& sink = ErrorLogger())
        sink(Severity::Miss, fmt::format("Can't get row data by key:{0} Config:{1}", key, tableName));
}

std::vector<ConfigBase::Line> ConfigBase::dataLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& line : split(replaceAll(text, "\r", ""), '\n')) {
        // Comment lines are counted too, so that the number in a message matches the line in the
        // file.
        ++number;
        if (!isComment(line)) lines.push_back({number, split(line, ',')});
    }
    return lines;
}

// The table's name stands in until setSource has given a path.
std::string ConfigBase::placeOf(const Line& line, std::string_view tableName) const {
    return fmt::format("{}:{}", source_.empty() ? tableName : source_, line.number);
}

}  // namespace game
