/*
 * Builds a countdown for a label and hands it to the game clock by event; stopping it silences it
 * and then asks the clock to remove it.
 */
#include "ui/widgets/label_countdown.h"

#include "core/event_bus.h"
#include "core/records/make_countdown.h"
#include "util/random_tools.h"

namespace game {

Countdown startLabelCountdown(Handle<Label> label, timeType kind, std::int64_t timeValue, Action<> onExpiry,
                              bool objCanHide) {
    const Countdown countdown = makeCountdown(Tools::GenerateStringID(), kind, timeValue, std::move(onExpiry));
    countdown->objCanHide = objCanHide;
    countdown->textPro = std::move(label);
    countdown->showType = timeShowType::use4;
    // Sent last, so that the clock receives a countdown with its label and display settings in
    // place.
    GEM().OnEvent(GameEventEnum::TimeThread, countdown);
    return countdown;
}

void stopLabelCountdown(Countdown& countdown) {
    if (!countdown) return;
    // The clock cannot remove one that was registered in this very frame.
    countdown->textPro = nullptr;
    countdown->action.clear();
    GEM().OnEvent(GameEventEnum::RemoveTimeThread, countdown);
    // Emptying the caller's handle makes a second stop return at the first check.
    countdown.reset();
}

}  // namespace game
