/*
 * Keeps one save folder and its options through any number of launches, and collects what the game
 * logs meanwhile. Everything that needs a running game goes through host(), which launches it if
 * it is closed. Scene and date are read only at a launch, so changing them closes the game first,
 * while a new size also applies to a running one. The errors and the random generator belong to
 * this object and carry on from one launch to the next.
 */
#include "playtest/playthrough.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "desktop/game_host.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_output.h"
#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "playtest/tap_counter.h"

namespace playtest {

using namespace engine;

namespace {

void loadTestScene(const std::filesystem::path& path) {
    registerComponents<TapCounter>();
    std::ostringstream xml;
    xml << std::ifstream(path).rdbuf();
    Template::parse(xml.str(), path.filename())->instantiate();
}

}  // namespace

Playthrough::Playthrough(Options options) : options_(std::move(options)), random_(options_.seed) {}

Playthrough::~Playthrough() {
    close();
}

game::GameHost& Playthrough::host() {
    if (!host_) launch();
    return *host_;
}

Player Playthrough::player() {
    return Player(host().engine());
}

void Playthrough::close(double secondsAway) {
    // The clock of the running game is carried over to the next launch. With the game already
    // closed the stored date just moves on, so calling close(3600) twice in a row starts the game
    // two hours later.
    if (host_) options_.date = DateTime::utcNow();
    options_.date = options_.date.addSeconds(secondsAway);
    host_.reset();
}

void Playthrough::setScene(std::string scene) {
    close();
    options_.scene = std::move(scene);
}

void Playthrough::setDate(DateTime date) {
    close();
    // This must follow close(), which would overwrite the new date with the running game's clock.
    options_.date = date;
}

void Playthrough::setSize(std::string size) {
    options_.size = std::move(size);
    if (host_) applySize();
}

void Playthrough::setLanguage(std::string code) {
    // Launches the game if it is closed, so that there is a localization to change. The code is
    // kept as well, because launch() has to set it again each time.
    host();
    localization().setLocale(code);
    language_ = std::move(code);
}

void Playthrough::launch() {
    const std::filesystem::path testScene = std::filesystem::path(TEST_SCENES_FOLDER) / (options_.scene + ".prefab");
    // A prefab of this name wins over a scene of the game. It is instantiated once the host
    // exists.
    const bool isTestScene = exists(testScene);

    // These globals are made ahead of the engine, so that the first scene wakes to them.
    global<Log>().printing = false;
    global<Log>().onMessage.add(this, &Playthrough::report);
    applySize();
    host_ = std::make_unique<game::GameHost>(game::GameHost::Options{.saveFolder = options_.saveFolder,
                                                                     .seed = options_.seed,
                                                                     .date = options_.date,
                                                                     .debug = options_.debug,
                                                                     .firstScene = isTestScene ? "" : options_.scene,
                                                                     .contentFolder = options_.contentFolder});
    // Launching doesn't reset the count, so it runs on over several launches.
    audioOutput().onPlay.add([this](const Playback&) { ++soundsHeard; });
    if (isTestScene) loadTestScene(testScene);
    // Nothing is in its place before the first layout.
    host_->engine().frame();
    if (!language_.empty()) localization().setLocale(language_);
}

void Playthrough::applySize() const {
    const std::vector<std::string> sides = split(options_.size, 'x');
    // "540x960" splits into 540 and 960, while "540" or "1x2x3" is refused.
    if (sides.size() != 2) fail("\"{}\" is no WIDTHxHEIGHT", options_.size);
    screen().setResolution(parseInt(sides[0]), parseInt(sides[1]));
}

int Playthrough::expectErrors(std::string_view text) {
    // Erasing takes the matches out of errorCount() too. They stay in errorsPrinted_, so the same
    // message logged later is counted but not printed again.
    return static_cast<int>(
        std::erase_if(errors_, [&](const std::string& error) { return error.find(text) != std::string::npos; }));
}

void Playthrough::report(LogLevel level, const std::string& message) {
    if (!isError(level)) {
        if (options_.verbose) std::cout << place_ << ": " << message << '\n';
        return;
    }
    // Every repeat is counted, though only the first is printed: a message logged 60 times adds 60
    // errors and one line, which names the place of the first.
    errors_.push_back(message);
    // An error in an update comes sixty times a second.
    if (errorsPrinted_.insert(message).second) std::cerr << place_ << ": ERROR " << message << '\n';
}

}  // namespace playtest
