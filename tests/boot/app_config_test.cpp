#include "boot/app_config.h"
#include "core/prelude.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::HasSubstr;

class AppConfigTest : public EngineTest {
protected:
    void open(const std::string& attributes) {
        app.write("Resources/AppConfig.asset", "<AppConfig " + attributes + "/>");
        assets().open(app.path());
    }

    TempFolder app;
};

TEST_F(AppConfigTest, TheShippedSettingsAreRead) {
    open("appName='Gate' platform='Here' contentNum='3' m_isShowDebug='true'");
    const AppConfig& config = AppConfig::Instance();
    EXPECT_EQ(config.appName, "Gate");
    EXPECT_EQ(config.platform, "Here");
    EXPECT_EQ(config.contentNum, 3);
    EXPECT_TRUE(config.isShowDebug());
}

// The file ships in the clear, so a signing password written into it stops the app instead of shipping.
TEST_F(AppConfigTest, ASigningPasswordIsRefused) {
    for (const char* field : {"keyPass", "keyAliasPass"}) {
        restart();
        open(fmt::format("appName='Gate' {}='secret'", field));
        EXPECT_THROW(AppConfig::Instance(), Error) << field;
        takeErrors();
    }
}

}  // namespace
}  // namespace game
