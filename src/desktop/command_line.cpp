/*
 * Turns the arguments into launch options, or into an exit status when the program should stop at
 * once. Parsing writes the server and the debug flag straight into the options; the two folders
 * pass through strings and are converted afterwards.
 */
#include "desktop/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/platform/device.h"

namespace game {

std::variant<GameHost::Options, int> readCommandLine(int argc, char** argv) {
    GameHost::Options options;
    std::string saveFolder;
    std::string contentFolder;
    CLI::App app("Bramblegate: merge heroes and hold the wall.", "bramblegate");
    app.add_option("--save-dir", saveFolder, "Keep the save here (default: $XDG_DATA_HOME/bramblegate)")
        ->type_name("DIR");
    app.add_option("--server", options.server, "Ask this game server (default: none; no network is used)")
        ->type_name("HOST[:PORT]");
    app.add_option("--content", contentFolder, "Read the content from this folder (default: the game's own)")
        ->type_name("DIR");
    app.add_flag("--debug", options.debug, "Print the log and show the developer tools");
    app.set_version_flag("--version", fmt::format("{} {}", GameHost::kProductName, GameHost::version()));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version. exit() prints the fitting text and returns 0
        // for those two, nonzero for a real mistake.
        return app.exit(error);
    }
    options.contentFolder = contentFolder;
    // The default folder is worked out only when none was given.
    options.saveFolder = saveFolder.empty() ? userDataFolder("bramblegate") : std::filesystem::path(saveFolder);
    return options;
}

}  // namespace game
