// The game in a desktop window.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "desktop/command_line.h"
#include "desktop/game_host.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/window.h"
#include "engine/text/localization.h"

namespace game {
namespace {

// A frame that took this much longer than the frame clock says has had the machine asleep in it.
constexpr double kShortestSleep = 2;

// Unlike the steady clock, this one runs on while the machine sleeps.
double secondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void runInWindow(GameHost& host, Window& window) {
    double lastSeen = secondsSinceBoot();
    const auto lap = [&lastSeen] {
        const double now = secondsSinceBoot();
        return now - std::exchange(lastSeen, now);
    };
    window.onSuspended = [&](bool suspended) {
        audioOutput().setPaused(suspended);
        const double away = lap();
        suspended ? host.engine().suspend() : host.engine().resume(away);
    };
    while (window.pumpEvents() && !Engine::quitRequested()) {
        const double seconds = window.waitForFrame();
        if (const double asleep = lap() - seconds; asleep > kShortestSleep) host.away(asleep);
        host.engine().frame(seconds);
        window.present();
    }
    window.onSuspended = nullptr;
}

// Returns the exit status that the game asked for.
int play(GameHost::Options options) {
    // The first scene must wake to the window's size and the player's language.
    const std::string firstScene = std::exchange(options.firstScene, {});
    GameHost host(options);
    Window window({.title = std::string(GameHost::kProductName)});
    audioOutput().openDevice();
    localization().followSystem(Window::systemLocale());
    host.openScene(firstScene);
    runInWindow(host, window);
    return Engine::exitStatus();
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    try {
        const auto request = game::readCommandLine(argc, argv);
        if (const int* status = std::get_if<int>(&request)) return *status;
        return game::play(std::get<game::GameHost::Options>(request));
    } catch (const std::exception& error) {
        fmt::print(stderr, "Bramblegate cannot run: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
