/*
 * Formats and throws here, so the `fail` template stays a thin forwarder.
 */
#include "engine/base/error.h"

namespace engine {

void failWith(fmt::string_view format, fmt::format_args args) {
    throw Error(fmt::vformat(format, args));
}

}  // namespace engine
