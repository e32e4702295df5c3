// Connects the game to updatable content ("AA" stands for the addressed assets). It readies the asset system before
// the first scene change, decides where each bundle is read from, and checks for an update when asked to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boot/step_routine.h"
#include "core/singleton.h"

namespace engine {
struct ContentLocation;
}

namespace game {

class UpdateAA : public Singleton<UpdateAA> {
public:
    // Stands for the content version in the locations of a release.
    static constexpr std::string_view kVersionPlaceholder = "{version}";

    // Readies the asset system, then calls `act`.
    void init(Action<> act);
    // Installs the location rewrite.
    static void OnLoadMethod();
    // Fills in the content version, and prefers a bundle that ships with the app to its remote copy.
    static std::string InternalIdTransformFunc(const ContentLocation& location);

    // A loading step that checks, downloads and installs. It ends whatever the outcome.
    StepRoutine CheckUpdate();

    static std::string Size2String(std::int64_t size);
    static std::string GetLoadSizeInfo(std::int64_t loaded, std::int64_t total);

    // Logs every key of the content.
    static void HotUpdate();

private:
    Task<> initialize(Action<> act);
    Task<> runCheck();
    Task<> updateCatalogs();
    Task<> download();

    float updateProgress = 0;
    bool updateFinished = false;
    std::optional<std::vector<std::string>> _updateKeys;
};

}  // namespace game
