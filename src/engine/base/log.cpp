#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/enum_names.h"
#include "engine/base/global.h"

namespace engine {

void logMessage(LogLevel level, const std::string& text) {
    const Log& log = global<Log>();
    if (log.printing && (log.enabled || isError(level))) {
        std::fputs(fmt::format("[{}] {}\n", enumName(level), text).c_str(), stderr);
    }
    log.onMessage(level, text);
}

void logException(std::string_view where, const std::exception& error) {
    logMessage(LogLevel::Exception, fmt::format("{}: {}", where, error.what()));
}

}  // namespace engine
