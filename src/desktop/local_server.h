// Who answers the game's web requests.
#pragma once

#include <string>

namespace game {

// A stand-in inside the process. It tells the time by the device's clock, names no content revision, and knows no
// other address.
void useLocalServer();

// The real network, with the time and tuning requests going to "HOST" or "HOST:PORT".
void useRemoteServer(const std::string& server);

}  // namespace game
