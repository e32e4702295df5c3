// The fixture for the platform services: a new player, logged in, with the desktop's shell and server, a few small
// tables laid over the shipped ones, and an empty scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/game_host.h"
#include "engine/base/json.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {

class ServicesTest : public testing::Test {
protected:
    // Launches at 09:00 UTC on 10 March 2026.
    ServicesTest();

    // As far as start-up gets before it reads the save, and then the rest.
    void launch(const std::string& server = {});
    void loadPlayer();

    void frames(int count = 1);
    void seconds(int count);
    Shell& shell() { return host->shell(); }
    int timesCalled(std::string_view shellMethod);
    // Delivers a message from the shell.
    void tell(const std::string& object, const std::string& method, const std::string& text);
    // The keys of the tips shown.
    static const std::vector<std::string>& tips();

    // The names of the analytics events since the last call.
    std::vector<std::string> takeEvents();
    // The properties of the latest event of that name.
    Json lastEvent(std::string_view name) const;

    TempFolder content;
    ErrorWatch errors;
    std::vector<Json> records;
    std::optional<GameHost> host;
};

}  // namespace game
