/*
 * Throws on behalf of the delegate templates, keeping the message out of the header.
 */
#include "engine/base/delegate.h"

#include "engine/base/error.h"

namespace engine {

void detail::failBadDelegate() {
    fail("asked an empty or dead callback for a result");
}

}  // namespace engine
