#include "engine/base/handle.h"

#include "engine/base/error.h"

namespace engine {

void Life::release() {
    if (--state_->holders == 0) delete state_;
}

Trackable::Trackable() {
    life_.state_ = new Life::State();
}

void detail::failBadHandle(std::string_view type, bool destroyed) {
    if (destroyed) fail("used a {} that has been destroyed", type);
    fail("used a {} that is not there (empty handle)", type);
}

}  // namespace engine
