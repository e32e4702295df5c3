/*
 * Opens, closes and reopens screens through UIManager and compares the dimming mask and the top
 * bar with what the open screens call for. One test makes a long random run and keeps its own list
 * of open screens; the other follows a fixed order around a screen that opts out of the mask. The
 * screens are small prefabs written before goHome(), and the checks come after half a second
 * without new actions.
 */
#include <random>

#include "boot/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/framework/ui_mask.h"
#include "ui/framework/ui_top.h"
#include "ui/home_test.h"

namespace game {
namespace {

using BarsAndMaskTest = HomeTest;

TEST_F(BarsAndMaskTest, ScreensOpenedAndClosedInAnyOrderLeaveThemRight) {
    // In rising order of their layers. The second hides the top bar. Toasts come and go silently among them.
    const std::vector<std::string> screens{"Test/Popup", "Test/Page", "Test/Prize"};
    content.write("Test/Popup.prefab", R"(<object name="Popup" from="UI/UICommon/PopupScreen"/>)");
    content.write("Test/Page.prefab", R"(<object name="Page" from="UI/UICommon/PopupScreen" order="20" top="hide"/>)");
    content.write("Test/Prize.prefab", R"(<object name="Prize" from="UI/UICommon/OverlayScreen" order="30"/>)");
    goHome();
    UIManager& manager = UIManager::Instance();
    const auto mask = manager.GetTemplete("UI/UICommon/UIMask")->gameObject().get<UIMask>();
    const auto top = manager.GetTemplete("UI/UICommon/UITop")->gameObject().get<UITop>();

    // The fixed seed gives the same actions on each run, so the round named in a failure can be
    // reached again.
    std::mt19937 random(7);
    std::vector<std::string> open;  // in the order of opening
    for (int round = 0; round < 60; ++round) {
        for (int action = 0; action < 4; ++action) {
            const std::string& screen = screens[random() % screens.size()];
            // Taken out whatever follows: a screen shown again moves to the end of the list as the
            // latest, and a hidden one is gone. Erasing one that is not there does nothing.
            std::erase(open, screen);
            if (random() % 5 < 2) {
                manager.ShowUI(screen);
                open.push_back(screen);
            } else if (const auto shown = manager.GetTemplete(screen)) {
                shown->HideSelf();
            }
            if (random() % 4 == 0) manager.ShowUI("UI/UICommon/UITips", std::string("tipText_09"), true);
            // Zero to seven frames, so the next action often starts while the last one is still
            // under way.
            player.frames(static_cast<int>(random() % 8));
        }
        player.wait(0.5);

        SCOPED_TRACE(fmt::format("round {}, {} open", round, open.size()));
        EXPECT_TRUE(playtest::find("UIBottom"));
        EXPECT_EQ(top->gameObject().activeSelf(), open.empty() || open.back() != "Test/Page");
        EXPECT_EQ(top->settingBtn->gameObject().activeSelf(), open.empty());
        ASSERT_EQ(mask->gameObject().activeSelf(), !open.empty());
        if (open.empty()) continue;
        EXPECT_EQ(mask->gameObject().parent(), manager.GetTemplete(open.back())->gameObject().parent());
        // First among its siblings, so the mask lies behind the screen it shares a parent with.
        EXPECT_EQ(mask->gameObject().siblingIndex(), 0);
        const double steps = static_cast<double>(open.size() - 1);
        // The first screen gives the base alpha and each further one adds a step: three open
        // screens give initGrap.a + 2 * everyAddAlpha.
        EXPECT_NEAR(mask->maskImg->color.a, mask->initGrap.a + steps * mask->everyAddAlpha, 1e-4);
    }
}

TEST_F(BarsAndMaskTest, AScreenThatAsksNothingOfTheMaskLeavesNoStepBehind) {
    // One that asks nothing of the mask between two that dim the screen.
    content.write("Test/Below.prefab", R"(<object name="Below" from="UI/UICommon/PopupScreen"/>)");
    content.write(
        "Test/Between.prefab",
        R"(<object name="Between" from="UI/UICommon/PopupScreen" order="20"><UIBase _showMask="none"/></object>)");
    content.write("Test/Above.prefab", R"(<object name="Above" from="UI/UICommon/OverlayScreen" order="30"/>)");
    goHome();
    UIManager& manager = UIManager::Instance();
    const auto mask = manager.GetTemplete("UI/UICommon/UIMask")->gameObject().get<UIMask>();

    for (const char* screen : {"Test/Below", "Test/Between", "Test/Above"}) {
        manager.ShowUI(screen);
        player.wait(0.5);
    }
    // Three screens are open but two ask for the mask, so there is one step and not two.
    EXPECT_NEAR(mask->maskImg->color.a, mask->initGrap.a + mask->everyAddAlpha, 1e-4);
    for (const char* screen : {"Test/Above", "Test/Between", "Test/Below"}) {
        manager.GetTemplete(screen)->HideSelf();
        player.wait(0.5);
    }
    EXPECT_FALSE(mask->gameObject().activeSelf());

    // A step left over from the closing would show here as an alpha above the base.
    manager.ShowUI("Test/Below");
    player.wait(0.5);
    EXPECT_NEAR(mask->maskImg->color.a, mask->initGrap.a, 1e-4);
}

}  // namespace
}  // namespace game
