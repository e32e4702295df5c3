/*
 * Writes analytics records and the notification schedule into the save folder, driven by the
 * platform's events. Records are appended one JSON line at a time, while the schedule file is
 * rewritten whole at each change.
 */
#include "desktop/recorders.h"

#include <fstream>

#include "core/prelude.h"
#include "engine/platform/analytics.h"
#include "engine/platform/notifications.h"

namespace game {
namespace {

void appendRecord(const std::filesystem::path& folder, const Json& record) {
    const std::filesystem::path file = folder / "analytics.jsonl";
    const std::string line = record.dump() + '\n';
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file sets the error and so skips the rotation. A record that exactly fills the
    // limit still fits.
    if (!error && size + line.size() > kAnalyticsFileLimit) {
        // The rename replaces an earlier old file, so at most two are kept. If it fails, the
        // record is dropped so that the full file doesn't grow further.
        std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
        if (error) return;
    }
    std::ofstream(file, std::ios::app) << line;
}

Json describe(const Notification& notification) {
    Json entry = Json::object({{"channel", notification.channel},
                               {"title", notification.title},
                               {"text", notification.text},
                               {"time", notification.fireTime.toString()}});
    // A one-time notification has no such key.
    if (notification.repeatInterval) entry.set("repeatSeconds", notification.repeatInterval->totalSeconds());
    return entry;
}

}  // namespace

void recordAnalytics(const std::filesystem::path& folder) {
    // The folder is captured by value, because the handler outlives this call.
    analytics().onRecord.add([folder](const Json& record) { appendRecord(folder, record); });
}

void recordNotifications(const std::filesystem::path& folder) {
    notifications().onScheduleChanged.add([folder] {
        Json schedule = Json::array();
        for (const Notification& notification : notifications().scheduled()) schedule.push(describe(notification));
        std::ofstream(folder / "notifications.json") << schedule << '\n';
    });
}

}  // namespace game
