// The fixture for the player's models: the real save, clock, shell and analytics, with a few small tables laid over the
// shipped ones, and screens that only note that they were opened.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/common_tools.h"
#include "data/db.h"
#include "desktop/game_host.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {

class PlayerDataTest : public testing::Test {
protected:
    static constexpr int kMinute = 60;
    static constexpr int kHour = 3600;
    static constexpr int kDay = 86'400;

    // Launches at noon on 10 March 2026.
    PlayerDataTest();

    // Ends the frame, kills the process, and starts again after that many seconds.
    void relaunch(std::int64_t secondsLater = 0);
    // Time passes with the game running; most of it in one stride.
    void pass(int seconds);
    void frames(int count);
    static std::int64_t now();

    static reduceResultArg apply(std::string_view list);
    static Decimal held(int materialId) { return DB::Mat().getMat(materialId)->count; }
    static std::string stored(std::string_view key);
    // The arguments of the tips and task pop-ups shown in this launch.
    static const std::vector<std::string>& popUps();
    int timesSent(std::string_view analyticsEvent) const;

    TempFolder content;
    TempFolder save;
    std::string appVersion = "1.0";
    ErrorWatch errors;
    std::vector<std::string> analyticsRecords;
    std::optional<GameHost> host;

private:
    void launch(DateTime date);
};

}  // namespace game
