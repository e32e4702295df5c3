#include "engine/anim/animated.h"

#include <vector>

#include "engine/base/cache.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Leaving only empties the slot, so that members can come and go during a pass. The slots close up once half of
// them are empty, so that a crowd that comes and goes doesn't write to every member in every frame.
struct AnimatedList {
    std::vector<Animated*> members;
    std::size_t gaps = 0;
};

}  // namespace

void Animated::animateAll() {
    AnimatedList& list = global<AnimatedList>();
    auto& members = list.members;
    if (list.gaps > members.size() / 2) {
        list.gaps = 0;
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) members[i]->listSlot_ = i;
    }

    // The members lie apart in memory: ask for one a few places on while this one moves.
    constexpr std::size_t kLookAhead = 4;
    const FrameTime frame{Time::delta(), Time::unscaledDelta()};
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (i + kLookAhead < count) prefetch(members[i + kLookAhead]);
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
    AnimatedList& list = global<AnimatedList>();
    list.members[listSlot_] = nullptr;
    ++list.gaps;
    listSlot_ = kUnlisted;
}

}  // namespace engine
