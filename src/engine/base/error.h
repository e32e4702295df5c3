// The one kind of error that the engine and the game throw. Its message names the thing that was wrong. The engine
// catches errors wherever it calls the game, logs them and goes on; see `contain` in log.h.
#pragma once

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void failWith(fmt::string_view format, fmt::format_args args);

// fail("no hero {} in the lineup", id);
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    failWith(format, fmt::make_format_args(args...));
}

}  // namespace engine
