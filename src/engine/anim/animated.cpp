#include "engine/anim/animated.h"

#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Leaving only empties the slot, so that members can come and go during a pass.
struct AnimatedList {
    std::vector<Animated*> members;
};

}  // namespace

void Animated::animateAll() {
    auto& members = global<AnimatedList>().members;
    std::erase(members, nullptr);
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->listSlot_ = i;

    const FrameTime frame{Time::delta(), Time::unscaledDelta()};
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Animated* member = members[i]) contain("animation", [&] { member->animate(frame); });
    }
}

void Animated::startAnimating() {
    if (listSlot_ != kUnlisted) return;
    auto& members = global<AnimatedList>().members;
    listSlot_ = members.size();
    members.push_back(this);
}

void Animated::stopAnimating() {
    if (listSlot_ == kUnlisted) return;
    global<AnimatedList>().members[listSlot_] = nullptr;
    listSlot_ = kUnlisted;
}

}  // namespace engine
