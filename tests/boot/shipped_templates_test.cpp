#include "desktop/game_host.h"
#include "engine/assets/template.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;

// Building an instance checks every component, field, reference and address, also of screens that no test opens.
TEST(ShippedTemplatesTest, EveryTemplateAndSceneBuilds) {
    const GameHost host({.firstScene = ""});
    std::string faults;
    for (const std::string& address : assets().list("")) {
        if (!address.ends_with(".prefab") && !address.ends_with(kSceneSuffix)) continue;
        try {
            assets().load<Template>(address)->instantiateDormant()->destroyNow();
        } catch (const Error& error) {
            faults += fmt::format("{}\n", error.what());
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

}  // namespace
}  // namespace game
