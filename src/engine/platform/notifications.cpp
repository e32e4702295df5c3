/*
 * Keeps channels and planned notifications in memory, and tells the host of each change to the
 * schedule through `onScheduleChanged`. Registering a channel announces nothing, but must come
 * before scheduling on it.
 */
#include "engine/platform/notifications.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/global.h"

namespace engine {

void Notifications::registerChannel(NotificationChannel channel) {
    std::erase_if(channels_, [&](const NotificationChannel& other) { return other.id == channel.id; });
    channels_.push_back(std::move(channel));
}

void Notifications::schedule(Notification notification) {
    if (std::ranges::find(channels_, notification.channel, &NotificationChannel::id) == channels_.end()) {
        fail("no notification channel \"{}\" is registered", notification.channel);
    }
    scheduled_.push_back(std::move(notification));
    onScheduleChanged();
}

// Announces the change even when nothing was scheduled. Channels stay registered.
void Notifications::cancelAll() {
    scheduled_.clear();
    onScheduleChanged();
}

Notifications& notifications() {
    return global<Notifications>();
}

}  // namespace engine
