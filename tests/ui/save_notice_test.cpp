// The notice that the game can't save: it comes with the first commit that the disk refuses, in the player's language,
// stays over a change of scene, leaves every button free, and goes once a commit succeeds, even if the player does
// nothing meanwhile.
#include "desktop/game_host.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/rect_transform.h"
#include "playtest/bot.h"
#include "playtest/player.h"
#include "support/engine_test.h"
#include "support/no_space_left.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using playtest::find;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveNoticeTest : public testing::Test {
protected:
    SaveNoticeTest() { errors.listen(); }

    static std::string text(std::string_view name) { return playtest::textOf(*find(name)).value_or(""); }

    // Whatever could be tapped is still tapped, and lies outside the strip.
    static void expectButtonsClear() {
        const Handle<GameObject> strip = find("SaveNotice/Strip");
        ASSERT_TRUE(strip);
        const Rect covered = strip->get<RectTransform>()->screenRect();
        int buttons = 0;
        for (const Handle<GameObject>& button : playtest::tappableObjects()) {
            const Rect target = button->get<RectTransform>()->screenRect();
            // Screens that close on a tap anywhere lie under everything.
            if (target.width * target.height > covered.width * covered.height * 20) continue;
            EXPECT_FALSE(target.overlaps(covered)) << button->path();
            ++buttons;
        }
        EXPECT_GT(buttons, 0);
    }

    const bool diskPrepared = (NoSpaceLeft::prepare(), true);
    TempFolder save;
    ErrorWatch errors;
    GameHost host{{.saveFolder = save.path(), .seed = 1, .date = DateTime::parse("2026-03-02T12:00:00Z")}};
    playtest::Player player{host.engine()};
};

TEST_F(SaveNoticeTest, ShowsWhileTheDiskIsFullAndGoesOnceTheGameSaves) {
    playtest::Bot(player).playUntil("FirstHero");
    EXPECT_FALSE(find("SaveNotice"));
    {
        const NoSpaceLeft full;
        playtest::Bot(player).playFor(5);
        player.until("SaveNotice/Strip");
        EXPECT_EQ(text("SaveNotice/Title"), "Progress can't be saved");
        EXPECT_EQ(text("SaveNotice/Reason"), "The disk is full.");
        expectButtonsClear();

        localization().setLocale("zh-CN");
        EXPECT_EQ(text("SaveNotice/Title"), "无法保存进度");
        EXPECT_EQ(text("SaveNotice/Reason"), "磁盘已满。");
        localization().setLocale("en");

        playtest::Bot(player).playBattles(1);
        ASSERT_EQ(world().sceneAt(0)->name(), "mainScene");
        player.aim("playBtn");
        player.until("SaveNotice/Strip");
        expectButtonsClear();
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("the disk is full")));
    }
    player.gone("SaveNotice", 6);
    EXPECT_FALSE(settings().hasUncommittedChanges());
}

}  // namespace
}  // namespace game
