/*
 * Fills a new shared record, in which the key names both the countdown and its expiry action, and
 * hiding a display doesn't drop it.
 */
#include "core/records/make_countdown.h"

namespace game {

Countdown makeCountdown(const std::string& key, timeType kind, std::int64_t timeValue, Action<> onExpiry) {
    const auto countdown = std::make_shared<timeObjArg>();
    countdown->oneIndex = key;
    countdown->timeType = kind;
    countdown->timeValue = timeValue;
    countdown->objCanHide = true;
    countdown->action.add(key, std::move(onExpiry));
    return countdown;
}

}  // namespace game
