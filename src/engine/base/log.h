// The log. Every message reaches the listeners, whether or not logging is switched on: that is how tests and the
// playtest driver notice errors. Standard error gets errors always, and the rest only while logging is on.
// Main thread only.
#pragma once

#include <fmt/format.h>
#include <exception>
#include <string>
#include <string_view>

#include "engine/base/delegate.h"

namespace engine {

// `Exception` is an error that was thrown and contained; `Assert` is a broken assumption of the code.
enum class LogLevel { Error, Assert, Warning, Info, Exception };

constexpr bool isError(LogLevel level) {
    return level != LogLevel::Warning && level != LogLevel::Info;
}

// Reached as `global<Log>()`.
struct Log {
    bool enabled = false;
    // Off where a listener reports instead, as in tests.
    bool printing = true;
    Event<LogLevel, const std::string&> onMessage;
};

void logMessage(LogLevel level, const std::string& text);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logMessage(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logMessage(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

// For faults only: ordinary play logs no error, and a test fails on one.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logMessage(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// An error that was thrown and caught. Each text is logged the first time that it is met in a run only: a damaged
// row, template or value is met again at every use, and saying so again tells nothing new.
void logException(std::string_view where, const std::exception& error);

// As logError, but a text only the first time that it is said in a run. Returns whether it was logged.
bool logErrorOnce(const std::string& text);

// Runs `call`; what it throws is logged and goes no further. Returns whether it ran to its end.
template <class F>
bool contain(std::string_view where, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        logException(where, error);
        return false;
    }
}

}  // namespace engine
