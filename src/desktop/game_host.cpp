/*
 * Assembles one launch in the constructor and ends it in the destructor. Seed, clock, content and
 * save are in place before the components and the shell, and the server is chosen before the
 * services start. The first scene opens last, once all of that is ready.
 */
#include "desktop/game_host.h"

#include <cstdlib>

#include "boot/app_config.h"
#include "boot/scene_manager.h"
#include "desktop/local_server.h"
#include "desktop/recorders.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "game_components.h"
#include "services/sdk_config.h"
#include "services/services.h"

namespace game {
namespace {

void useSaveFolder(const std::filesystem::path& folder) {
    settings().open(folder);
    appInfo().saveFolder = folder;
    recordAnalytics(folder);
    recordNotifications(folder);
}

}  // namespace

std::string_view GameHost::version() {
    return GAME_VERSION;
}

GameHost::GameHost(const Options& options) {
    if (options.seed) injectRandomSeed(*options.seed);
    if (options.date) wallClock().simulate(*options.date);
    // This replaces the whole record, so it has to come before useSaveFolder, which fills in the
    // save folder; the other way round the folder would be wiped.
    appInfo() = {.productName = std::string(kProductName), .version = std::string(version())};
    if (!options.contentFolder.empty()) assets().open(options.contentFolder);
    if (!options.saveFolder.empty()) useSaveFolder(options.saveFolder);

    registerGameComponents();
    shell_ = Shell::install();
    if (options.debug) AppConfig::Instance().setIsShowDebug(true);
    if (const char* key = std::getenv("BRAMBLEGATE_SERVER_KEY")) SDKConfig::Instance().serverKey = key;
    if (options.server.empty()) {
        useLocalServer();
    } else {
        // A malformed address throws here. The destructor doesn't run for a half-built host, so no
        // quit notice is given then.
        useRemoteServer(options.server);
    }
    startServices();
    if (!options.firstScene.empty()) openScene(options.firstScene);
}

GameHost::~GameHost() {
    // Runs while the engine and the shell are still alive, as members are destroyed only after
    // this body.
    if (givesQuitNotice_) engine_.quit();
}

void GameHost::openScene(std::string_view name) {
    loadScene(fmt::format("{}{}{}", SceneManager::loadSceneFold, name, SceneManager::defaultSceneSuffix));
}

void GameHost::away(double seconds) {
    engine_.suspend();
    engine_.resume(seconds);
}

}  // namespace game
