// The analytics service: events with properties, timers for events, and properties of the user.
// It turns each call into one JSON record and hands that to whoever listens; it sends nothing anywhere.
// Until it is started every call does nothing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/delegate.h"
#include "engine/base/json.h"

namespace engine {

// `DebugOnly` records are for inspection and would not be counted.
enum class AnalyticsMode { Normal, Debug, DebugOnly };
enum class AnalyticsTimeZone { Local, UTC };

struct AnalyticsConfig {
    std::string appId;
    std::string serverUrl;
    AnalyticsMode mode = AnalyticsMode::Normal;
    AnalyticsTimeZone timeZone = AnalyticsTimeZone::UTC;
    // Also record "app_start" and "app_end" as the app comes and goes.
    bool autoTrack = true;
};

class Analytics {
public:
    void start(AnalyticsConfig config);
    bool started() const { return config_.has_value(); }

    // Properties are JSON objects.
    void track(std::string_view event, const Json& properties);
    // The next event of this name carries the seconds since now as "#duration".
    void timeEvent(std::string_view event);
    // Asked for every event, never for user properties. The event's own properties win.
    void setDynamicSuperProperties(Delegate<std::optional<Json>()> provider) { provider_ = std::move(provider); }

    void userSet(const Json& properties);
    void userSetOnce(const Json& properties);
    void userAdd(std::string_view property, const Json& amount);

    // A record has "type" ("track", "user_set", "user_set_once" or "user_add"), "time", for an event
    // "event", and "properties".
    Event<const Json&> onRecord;

private:
    void record(std::string_view type, std::string_view event, Json properties);

    std::optional<AnalyticsConfig> config_;
    std::map<std::string, DateTime, std::less<>> timers_;
    Delegate<std::optional<Json>()> provider_;
};

Analytics& analytics();

}  // namespace engine
