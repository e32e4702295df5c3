// The game's layer over the analytics service ("think" is its word for analytics). It stamps the player's standing
// onto every event, and keeps the service's errors from its callers. The events themselves are in think_send.h.
//
// Properties are JSON objects. `Chinese` is a description that only the debug log shows.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/json.h"

namespace game {

namespace ThinkEvent {

// Starts the service with the settings of SDKConfig. Until then all of this does nothing.
void startSdk();

// While the player's data and the tables are still loading, an event goes out with its own properties only.
void sendEvent(std::string_view eventName, engine::Json proper, std::string_view Chinese);
void UserSet(const engine::Json& properties, std::string_view Chinese);
void UserSetOnce(const engine::Json& properties);
// "User add".
void UesrAdd(std::string_view property, const engine::Json& value);
void TimeEvent(std::string_view eventName);

void DebugLog(std::string_view tatle, std::string_view Chinese, const engine::Json& keyValuePairs);
void DebugLogAdd(std::string_view property, const engine::Json& value);

}  // namespace ThinkEvent

// Gives the service the same common properties for every event that it records, also its automatic ones.
struct DynamicProp {
    static std::optional<engine::Json> GetDynamicSuperProperties();
};

}  // namespace game
