/*
 * Turns the loss of focus into scheduled reminders and the return of focus into their removal. A
 * push method works out a time, `sendAt` breaks it into calendar fields, the long
 * `SendNotification` records them, and the short one schedules the record. The list of records
 * lasts from one return to the next, so that `ReSendNotification` can schedule the same ones
 * again. `Init` runs by itself before the first record is added.
 */
#include "services/notification_sender.h"

#include <optional>

#include "core/language_manager.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/base/date_time.h"
#include "engine/platform/notifications.h"

namespace game {
namespace {

constexpr const char* kChannelId = "channel_id";

std::string textOf(const std::string& key) {
    return LanguageManager::Instance().getValueWithKey(key).value_or("");
}

// The calendar ends with the year 9999, and on its last day a reminder may have no day left to fall on.
std::optional<DateTime> later(DateTime from, TimeSpan span) {
    // Compares with the time that is left instead of adding first, since the sum itself could pass
    // the calendar's end. At 20:00 on the last day some four hours are left, less than a span of
    // one day, so the result is empty.
    if (DateTime::maxValue() - from < span) return std::nullopt;
    return from + span;
}

}  // namespace

void NotificationSender::OnLoadMethod() {
    Instance().startFunc();
}

void NotificationSender::startFunc() {
    // Clears reminders that an earlier run of the app has left pending.
    notifications().cancelAll();
}

void NotificationSender::onFocus(bool focused) {
    if (!focused) {
        pushEveryDayTime();
        pushLeaveTime();
        return;
    }
    LoginType = notifications().openedFromNotification ? "push" : "app";
    ResetNotificationChannel();
    // Emptied along with the cancelled reminders; otherwise `ReSendNotification` would bring them
    // back.
    _notificationInfos.clear();
}

void NotificationSender::pushEveryDayTime() {
    if (!DB::exists()) return;
    const StaticData& hub = StaticData::Instance();
    const DateTime now = DateTime::now();
    // Counts from today's midnight. With an hour of 20, leaving at 18:00 gives 20:00 today, while
    // leaving at 20:00 sharp or at 21:30 gives 20:00 tomorrow, so the first reminder is never
    // already due.
    std::optional<DateTime> time = now.date().addHours(hub.pushEveryDayTime);
    if (*time <= now) time = later(*time, TimeSpan::fromDays(1));
    if (!time) return;
    sendAt(textOf(hub.pushEveryDayTimeShowTitle), textOf(hub.pushEveryDayTimeShowStr), *time, TimeSpan::fromDays(1));
}

void NotificationSender::pushLeaveTime() {
    if (!DB::exists()) return;
    const StaticData& hub = StaticData::Instance();
    // Counts from the moment of leaving, not from midnight: with 24 hours, leaving at 10:15 gives
    // 10:15 the next day. No repeat is passed, so it fires once.
    const std::optional<DateTime> time = later(DateTime::now(), TimeSpan::fromHours(hub.pushLeaveTime));
    if (time) sendAt(hub.pushLeaveTimeShowTitle, hub.pushLeaveTimeShowStr, *time);
}

void NotificationSender::sendAt(const std::string& title, const std::string& text, DateTime time, TimeSpan repeat) {
    // Fractions of a second are lost here. A repeat of zero ticks means a single reminder.
    SendNotification(title, text, time.year(), time.month(), time.day(), time.hour(), time.minute(), time.second(),
                     repeat.ticks() > 0, repeat.ticks());
}

void NotificationSender::SendNotification(const std::string& title, const std::string& text, int year, int month,
                                          int day, int hour, int minute, int second, bool canLoop,
                                          std::int64_t loopSecond, const std::string& /*smallIconId*/,
                                          const std::string& /*largeIconId*/) {
    // Has to come before the record is added: the first `Init` empties the list, and `back()`
    // below would then have nothing to refer to.
    Init();
    _notificationInfos.push_back({title, text, year, month, day, hour, minute, second, canLoop, loopSecond});
    SendNotification(_notificationInfos.back());
}

void NotificationSender::SendNotification(const NotificationInfo& info) {
    Notification notification{
        .channel = kChannelId, .title = info.title, .text = info.text, .fireTime = GetNotificationTime(info)};
    // The constructor takes ticks, which is what `sendAt` stored.
    if (info.canLoop) notification.repeatInterval = TimeSpan(info.loopScend);
    ++_notificationId;
    notifications().schedule(std::move(notification));
}

void NotificationSender::ReSendNotification() {
    if (!_isInitialized || _notificationInfos.empty()) return;
    // Cancels what is pending first, so that no reminder is scheduled twice. The loop then uses
    // the overload that adds no record, because growing the list would invalidate the iteration.
    ResetNotificationChannel();
    for (const NotificationInfo& info : _notificationInfos) SendNotification(info);
}

void NotificationSender::Init() {
    if (_isInitialized) return;
    _notificationInfos.clear();
    ResetNotificationChannel();
    // Set last, because `ResetNotificationChannel` registers the channel only while this is false.
    // Once it is set, later calls of `Init` cancel nothing, so the leave reminder doesn't wipe out
    // the daily one scheduled just before it.
    _isInitialized = true;
}

void NotificationSender::ResetNotificationChannel() {
    _notificationId = 1;
    notifications().cancelAll();
    if (_isInitialized) return;
    notifications().registerChannel({.id = kChannelId,
                                     .name = "Default Channel",
                                     .description = "Generic notifications",
                                     .importance = NotificationChannel::Importance::High,
                                     .showBadge = true,
                                     .lights = true,
                                     .lockScreenVisibility = NotificationChannel::Visibility::Public});
}

DateTime NotificationSender::GetNotificationTime(const NotificationInfo& info) {
    return {info.year, info.month, info.day, info.hour, info.minute, info.second, DateTimeKind::Local};
}

}  // namespace game
