// A fixture with the hub, a running clock, the tables and a save on disk, but no screens. The tables whose numbers the
// tests rely on are its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/config_manager.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {

class HubTest : public EngineTest {
protected:
    static constexpr std::int64_t kHour = 3600;
    static constexpr std::int64_t kDay = 24 * kHour;
    static constexpr std::int64_t kMidnight = 20'000 * kDay;
    // The game time of the first launch.
    static constexpr std::int64_t kNoon = kMidnight - 12 * kHour;

    static constexpr int kEnergyCap = 30;
    static constexpr int kEnergyStep = 300;

    HubTest() { launch(kNoon); }

    // Quits, and starts again on the same save with the game clock at `time`.
    void relaunchAt(std::int64_t time);
    // Exactly one tick of the clock each.
    void ticks(int count = 1) { frames(count, 1.001); }
    // Leaves the app, and is back for the tick that makes it `time`.
    void awayUntil(std::int64_t time);

    static StaticData& hub() { return StaticData::Instance(); }
    static TimeThread& clock() { return TimeThread::Instance(); }
    static std::int64_t now() { return clock().crr_Time; }
    static Decimal amountOf(int material);
    static void settle(std::string_view list);

    template <class Table>
    static void useTable(std::string_view text) {
        const auto table = std::make_shared<Table>();
        table->ParseConfigure(text);
        ConfigManager::Instance().setConfig(typeid(Table), table);
    }

private:
    void launch(std::int64_t time);

    TempFolder save_;
};

}  // namespace game
