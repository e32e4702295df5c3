// Schedules two reminders whenever the player leaves, a daily one and one to come back, and cancels them on return.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/base/date_time.h"

namespace game {

struct NotificationInfo {
    std::string title;
    std::string text;
    // In local time.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool canLoop = false;
    // "Loop seconds", but in ticks.
    std::int64_t loopScend = 0;
    std::string smallIcon;
    std::string largeIcon;
    Action<> act;
};

class NotificationSender : public Singleton<NotificationSender> {
public:
    // Makes the sender, before the first scene.
    static void OnLoadMethod();
    void startFunc();
    void onFocus(bool focused) override;

    void pushEveryDayTime();
    void pushLeaveTime();
    // Records the notification and schedules it. The icons are the device's own.
    void SendNotification(const std::string& title, const std::string& text, int year, int month, int day, int hour,
                          int minute, int second, bool canLoop = false, std::int64_t loopSecond = 0,
                          const std::string& smallIconId = {}, const std::string& largeIconId = {});
    // Only schedules it.
    void SendNotification(const NotificationInfo& info);
    void ReSendNotification();

    void Init();
    void ResetNotificationChannel();
    static DateTime GetNotificationTime(const NotificationInfo& info);

    // How the player last came back: "app", or "push" through a notification.
    std::string LoginType = "app";

private:
    void sendAt(const std::string& title, const std::string& text, DateTime time, TimeSpan repeat = {});

    bool _isInitialized = false;
    std::vector<NotificationInfo> _notificationInfos;
    int _notificationId = 1;
};

}  // namespace game
