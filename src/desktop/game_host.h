// One launch of the whole game: the engine, the save, the stand-ins for the phone's shell and the game server, and the
// first scene. The program, the playtest driver and the tests all start the game this way. It opens no window and no
// sound device; whoever wants them adds them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/shell.h"
#include "engine/base/date_time.h"
#include "engine/engine.h"

namespace game {

class GameHost {
public:
    struct Options {
        // Empty: nothing is read from disk or kept.
        std::filesystem::path saveFolder;
        // Replaces the game's own seeding.
        std::optional<std::int64_t> seed;
        // Replaces the machine's clock by one that starts here, in UTC, and moves with the frames.
        std::optional<engine::DateTime> date;
        // "HOST" or "HOST:PORT". Empty: the server is answered inside the process, and nothing leaves the machine.
        std::string server;
        bool debug = false;
        // Empty: no scene is opened yet.
        std::string firstScene = "initScene";
        // Empty: the content that the game was built with.
        std::filesystem::path contentFolder;
    };

    static constexpr std::string_view kProductName = "Bramblegate";
    static std::string_view version();

    // Throws `SaveInUse` when another running copy holds the save.
    explicit GameHost(const Options& options);
    // Closes the game as a player does, so that it saves.
    ~GameHost();

    void openScene(std::string_view name);
    // The player leaves, and comes back that much later.
    void away(double seconds);
    // Makes the end of this launch that of a killed process: the game gets no notice.
    void skipQuitNotice() { givesQuitNotice_ = false; }

    engine::Engine& engine() { return engine_; }
    Shell& shell() { return *shell_; }

private:
    engine::Engine engine_;
    std::shared_ptr<Shell> shell_;
    bool givesQuitNotice_ = true;
};

}  // namespace game
