#include "engine/base/handle.h"

#include <memory>
#include <vector>

#include "engine/base/error.h"

namespace engine {
namespace {

// Hands out room for small things of one size from blocks of many, and reuses the latest freed first. It is never
// destroyed, since a handle in a static object may outlive any other static.
template <std::size_t kSize, std::size_t kAlign>
class SlotPool {
public:
    static SlotPool& instance() {
        static SlotPool* pool = new SlotPool;
        return *pool;
    }

    void* take() {
        if (!free_) grow();
        Slot* slot = free_;
        free_ = slot->next;
        return slot;
    }

    void give(void* room) {
        Slot* slot = static_cast<Slot*>(room);
        slot->next = free_;
        free_ = slot;
    }

private:
    union Slot {
        Slot* next;
        alignas(kAlign) unsigned char room[kSize];
    };
    static constexpr std::size_t kSlotsPerBlock = 4096;

    void grow() {
        blocks_.push_back(std::make_unique<Slot[]>(kSlotsPerBlock));
        Slot* block = blocks_.back().get();
        for (std::size_t i = kSlotsPerBlock; i-- > 0;) give(&block[i]);
    }

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    Slot* free_ = nullptr;
};

}  // namespace

void* Life::State::operator new(std::size_t) {
    return SlotPool<sizeof(State), alignof(State)>::instance().take();
}

void Life::State::operator delete(void* state) {
    SlotPool<sizeof(State), alignof(State)>::instance().give(state);
}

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
