#include "engine/base/global.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& destructors() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::onGlobalsDestroyed(void (*destroy)()) {
    destructors().push_back(destroy);
}

void destroyGlobals() {
    // A destructor may use a global that is gone already, which makes it anew and lists it again.
    while (!destructors().empty()) {
        const auto destroy = destructors().back();
        destructors().pop_back();
        destroy();
    }
}

}  // namespace engine
