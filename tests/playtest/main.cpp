// playtest: plays the real game by a script, without a display and as fast as it can. See docs/playtest.md.

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "desktop/game_host.h"
#include "engine/platform/window.h"
#include "playtest/commands.h"

namespace {

namespace fs = std::filesystem;
using playtest::Playthrough;

// A save folder for one run.
class ScratchFolder {
public:
    // The member path is already set when this body runs. Process ids are used again, so a folder
    // left by a run that was cut short could bear the same name, and its old save would otherwise
    // be loaded.
    ScratchFolder() { fs::remove_all(path); }
    ~ScratchFolder() {
        // With an error code remove_all reports a failed deletion instead of throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    const fs::path path = fs::temp_directory_path() / fmt::format("playtest-{}", getpid());
};

// Once the game has asked to quit, as the real program would, the rest of the script is not run.
void play(Playthrough& playthrough, const std::string& script) {
    std::ifstream file(script);
    playtest::runScript(script == "-" ? std::cin : file, script, [&](const auto& words, const std::string& place) {
        if (engine::Engine::quitRequested()) return;
        // The place is set before the command runs, so an error logged by a launch that the
        // command sets off is already printed with it.
        playthrough.setPlace(place);
        runCommand(playthrough, words);
    });
}

void handOver(Playthrough& playthrough) {
    // If no command of the script has started the game, host() launches it here.
    engine::Engine& engine = playthrough.host().engine();
    engine::Window window({.title = "playtest"});
    while (window.pumpEvents()) {
        engine.frame(window.waitForFrame());
        window.present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Playthrough::Options options;
    std::string script;
    std::string date = "2026-03-02T12:00:00Z";
    bool window = false;

    CLI::App app("Plays the game by a script.");
    app.add_option("script", script, "The play script, or - for standard input")->required();
    app.add_option("--save-dir", options.saveFolder, "The save folder; without it, a fresh one that is not kept");
    app.add_option("--seed", options.seed, "Feeds every random generator")->capture_default_str();
    app.add_option("--date", date, "The device's clock at the launch")->capture_default_str();
    app.add_option("--size", options.size, "The screen, WIDTHxHEIGHT")->capture_default_str();
    app.add_option("--scene", options.scene, "The scene to start in")->capture_default_str();
    app.add_option("--content", options.contentFolder, "The content folder; without it, the game's own");
    app.add_flag("--debug", options.debug, "Switches the developer tools on");
    app.add_flag("--verbose", options.verbose, "Prints the whole log, not only its errors");
    app.add_flag("--window", window, "After the script, hands the game over to you in a window");
    CLI11_PARSE(app, argc, argv);

    try {
        // Declared before the playthrough and so destroyed after it: also when an exception
        // unwinds, the game is closed before its folder is deleted.
        const ScratchFolder scratch;
        if (options.saveFolder.empty()) options.saveFolder = scratch.path;
        options.date = engine::DateTime::parse(date);
        Playthrough playthrough(options);
        play(playthrough, script);
        // Read before any hand-over, so quitting in the window doesn't change this value. Errors
        // logged in the window do still count below.
        const int status = engine::Engine::exitStatus();
        if (engine::Engine::quitRequested()) std::cout << "The game quit, with exit status " << status << '\n';
        if (window && !engine::Engine::quitRequested()) handOver(playthrough);
        // Closing comes before the count, so that errors logged during the shutdown can fail the
        // run too.
        playthrough.close();
        // The game's own status goes first: with status 3 and five logged errors the program
        // returns 3 and prints no FAILED line.
        if (status != 0) return status;
        if (playthrough.errorCount() > 0) engine::fail("the game logged {} errors", playthrough.errorCount());
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "FAILED " << error.what() << '\n';
        return 1;
    }
}
