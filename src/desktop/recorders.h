// Where analytics and reminders end up on a desktop: in files beside the save, which never grow without bound.
// A file that cannot be written is no reason to disturb the game, and its records are dropped.
#pragma once

#include <cstdint>
#include <filesystem>

namespace game {

inline constexpr std::uintmax_t kAnalyticsFileLimit = 1 << 20;

// One JSON record a line in analytics.jsonl. At the limit that file replaces analytics.old.jsonl, and a new one begins.
void recordAnalytics(const std::filesystem::path& folder);

// notifications.json lists what is scheduled now.
void recordNotifications(const std::filesystem::path& folder);

}  // namespace game
