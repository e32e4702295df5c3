#include "data/user/refresh_countdown.h"

#include "core/event_bus.h"
#include "util/random_tools.h"

namespace game {

void startRefreshCountdown(Countdown& slot, std::int64_t end, Action<> refresh) {
    const auto countdown = std::make_shared<timeObjArg>();
    countdown->oneIndex = Tools::GenerateStringID();
    countdown->timeValue = end;
    countdown->showType = timeShowType::use4;
    countdown->objCanHide = true;
    countdown->action.set(countdown->oneIndex, [&slot, refresh] {
        slot.reset();
        refresh();
        GEM().OnEvent(GameEventEnum::UIPassRresh);
    });
    slot = countdown;
    GEM().OnEvent(GameEventEnum::TimeThread, countdown);
}

}  // namespace game
