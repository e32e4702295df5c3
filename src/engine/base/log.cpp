/*
 * Prints messages to standard error and passes them on to the listeners; the two functions that
 * log a text once share a run-wide set of the texts already said.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <set>

#include "engine/base/enum_names.h"
#include "engine/base/global.h"

namespace engine {
namespace {

struct SaidOnce {
    std::set<std::string, std::less<>> texts;
};

// The level is not part of the key, so a text said by `logException` also silences `logErrorOnce`,
// and the reverse.
bool saidFirst(const std::string& text) {
    return global<SaidOnce>().texts.insert(text).second;
}

}  // namespace

void logMessage(LogLevel level, const std::string& text) {
    const Log& log = global<Log>();
    if (log.printing && (log.enabled || isError(level))) {
        std::fputs(fmt::format("[{}] {}\n", enumName(level), text).c_str(), stderr);
    }
    log.onMessage(level, text);
}

void logException(std::string_view where, const std::exception& error) {
    const std::string text = fmt::format("{}: {}", where, error.what());
    if (saidFirst(text)) logMessage(LogLevel::Exception, text);
}

bool logErrorOnce(const std::string& text) {
    if (!saidFirst(text)) return false;
    logMessage(LogLevel::Error, text);
    return true;
}

}  // namespace engine
