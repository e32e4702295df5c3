/*
 * Creates a countdown, keeps it in the caller's slot and announces it through a TimeThread event.
 */
#include "data/user/refresh_countdown.h"

#include "core/event_bus.h"
#include "core/records/make_countdown.h"
#include "util/random_tools.h"

namespace game {

void startRefreshCountdown(Countdown& slot, std::int64_t end, Action<> refresh) {
    // The callback holds the slot by reference, so the model that owns it has to outlive the
    // countdown.
    slot = makeCountdown(Tools::GenerateStringID(), timeType::normal, end, [&slot, refresh] {
        // Emptied before refresh runs, because both models start a new countdown only when their
        // slot is empty.
        slot.reset();
        refresh();
        GEM().OnEvent(GameEventEnum::UIPassRresh);
    });
    slot->showType = timeShowType::use4;
    GEM().OnEvent(GameEventEnum::TimeThread, slot);
}

}  // namespace game
