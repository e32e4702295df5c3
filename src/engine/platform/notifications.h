// Local notifications: reminders that the device shows while the game is not running.
// This keeps the schedule; showing it is up to the host, which listens for changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/delegate.h"

namespace engine {

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Visibility { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool showBadge = false;
    bool lights = false;
    bool vibration = false;
    bool bypassDoNotDisturb = false;
    Visibility lockScreenVisibility = Visibility::Private;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    // In local time.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
};

class Notifications {
public:
    // A channel with the same id is replaced.
    void registerChannel(NotificationChannel channel);
    // Throws when its channel isn't registered.
    void schedule(Notification notification);
    void cancelAll();

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<Notification>& scheduled() const { return scheduled_; }

    // Set by the host.
    bool openedFromNotification = false;
    Event<> onScheduleChanged;

private:
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
};

Notifications& notifications();

}  // namespace engine
