// One player's time with the game: a save folder, and launch after launch on it. The game starts when a command first
// needs it. Errors that it logs are printed and counted.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/log.h"
#include "playtest/player.h"

namespace game {
class GameHost;
}

namespace playtest {

// What lives in the game at one moment.
struct Census {
    int objects = 0;
    double heapBytes = 0;
    double residentBytes = 0;
};

class Playthrough {
public:
    struct Options {
        std::string saveFolder;
        int seed = 1;
        engine::DateTime date;
        std::string size = "540x960";
        // One of the game's scenes, or a test scene of tests/playtest/scenes.
        std::string scene = "initScene";
        // Empty: the game's own.
        std::string contentFolder;
        bool debug = false;
        bool verbose = false;
    };

    explicit Playthrough(Options options);
    ~Playthrough();

    game::GameHost& host();
    Player player();
    std::mt19937& random() { return random_; }

    // Closes the game as a player does; it starts again that much later.
    void close(double secondsAway = 0);
    // Closes the game; the next launch finds the device's clock at `date`.
    void setDate(engine::DateTime date);
    void setScene(std::string scene);
    // "WIDTHxHEIGHT".
    void setSize(std::string size);
    // Holds for later launches too.
    void setLanguage(std::string code);

    const std::string& saveFolder() const { return options_.saveFolder; }

    // Where in the script it stands, for the messages.
    void setPlace(std::string place) { place_ = std::move(place); }
    // The errors logged so far that no script expected.
    int errorCount() const { return static_cast<int>(errors_.size()); }
    // Takes the errors logged so far that contain the text as expected, and says how many there were.
    int expectErrors(std::string_view text);

    // What a script remembers from one command to another.
    std::map<int, engine::Decimal> notedHoldings;
    int soundsHeard = 0;
    std::optional<Census> firstCensus;

private:
    void launch();
    void applySize() const;
    void report(engine::LogLevel level, const std::string& message);

    Options options_;
    std::mt19937 random_;
    std::string place_;
    std::string language_;
    std::vector<std::string> errors_;
    std::set<std::string> errorsPrinted_;
    std::unique_ptr<game::GameHost> host_;
};

}  // namespace playtest
