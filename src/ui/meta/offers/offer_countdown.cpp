/*
 * Starts and stops a label's countdown by sending its record to the clock as an event. The handle
 * returned is that same shared record, which the caller keeps in order to stop it.
 */
#include "ui/meta/offers/offer_countdown.h"

#include "core/event_bus.h"
#include "util/random_tools.h"

namespace game {

Countdown startOfferCountdown(Handle<Label> label, timeType kind, std::int64_t timeValue, Action<> onExpiry,
                              bool objCanHide) {
    const auto countdown = std::make_shared<timeObjArg>();
    countdown->oneIndex = Tools::GenerateStringID();
    countdown->timeType = kind;
    countdown->timeValue = timeValue;
    countdown->objCanHide = objCanHide;
    countdown->textPro = std::move(label);
    countdown->showType = timeShowType::use4;
    countdown->action.set(countdown->oneIndex, std::move(onExpiry));
    GEM().OnEvent(GameEventEnum::TimeThread, countdown);
    return countdown;
}

void stopOfferCountdown(Countdown& countdown) {
    if (!countdown) return;
    // The clock cannot remove one that was registered in this very frame.
    countdown->textPro = nullptr;
    // With label and action both gone, a record that stays with the clock has nothing to draw or
    // call.
    countdown->action.clear();
    GEM().OnEvent(GameEventEnum::RemoveTimeThread, countdown);
    countdown.reset();
}

}  // namespace game
