/*
 * Starts the whole game on a temporary save folder and works the developer panel through taps,
 * keys and typed text, then reads the effect from the game's own state. A launch waits until
 * loading is over, and only then can the panel be tapped. The switches open groups of cells, and
 * the helpers turn a caption into a cell number by its place in the cheat lists. What is tapped
 * therefore depends on which group is open, so a test flips the right switch before it uses a
 * cheat.
 */
#include "battle/game_controller.h"
#include "boot/asset_manager.h"
#include "config/config_manager.h"
#include "config/guide_tables.h"
#include "core/config_other.h"
#include "core/static_data.h"
#include "data/db.h"
#include "data/switches.h"
#include "desktop/game_host.h"
#include "devtools/cheats.h"
#include "devtools/console.h"
#include "devtools/dev_assistant_gui.h"
#include "engine/render/screen.h"
#include "playtest/player.h"
#include "services/sdk_config.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

// Works the panel by taps and keys, in the real game.
class PanelTest : public testing::Test {
protected:
    // The order is that of the switches on the screen, as flip() turns the value into a position.
    enum Switch { kCheats, kFrameRate, kTypedCheats, kLog };
    // An open group's cells count on from this number: the third one-tap cheat is cell 4 + 2 = 6.
    static constexpr int kFirstGroupCell = 4;

    // Every launch in a test uses the same save folder, so a second one finds what the first
    // stored. The fixed seed and date keep runs alike.
    void launch(bool debug = true) {
        host.reset();
        host.emplace(
            GameHost::Options{.saveFolder = save.path(), .seed = 1, .date = DateTime(2026, 3, 10), .debug = debug});
        errors.listen();
        player().until("UINewLoading");
        player().gone("UINewLoading");
        // The loading window may be gone while assets are still on their way, so this also waits
        // for a single scene with no asynchronous loading.
        ASSERT_TRUE(player().waitFor([] { return world().sceneCount() == 1 && !AssetManager::Instance().isAsync; }));
        player().wait(2);
    }

    // Launches twice: the first run gives a database to write progress into, and the second starts
    // from that saved progress.
    void launchAtHome() {
        launch();
        DB::User().setHasCrossGame(true);
        DB::User().setMGameGuide(true);
        // The tasks' button is there, and no pop-up is waiting to open by itself.
        DB::User().setUseLv(3);
        DB::User().setMaxLv(3);
        // With each row already marked as unlocked, UIUnLockFunc has nothing to announce, and a
        // later check relies on its absence.
        for (const int id : GetConfig<UnLockConfigTable>()->Rows.keys()) DB::User().UnLockId.Add(id);
        DB::First().setReturnUIMainShow(true);
        launch();
    }

    playtest::Player player() { return playtest::Player(host->engine()); }

    // Takes a point measured down from the top, while the player's taps measure y up from the
    // bottom. The frames after it let the panel act before the test looks.
    void tapAt(Vec2 fromTopLeft) {
        player().tap(Vec2(fromTopLeft.x, screen().size().y - fromTopLeft.y));
        player().frames(3);
    }
    // Switches are 135 apart, so kTypedCheats, with value 2, is tapped at x = 320.
    void flip(Switch which) { tapAt({static_cast<int>(which) * 135 + 50, 20}); }
    void tapCell(int number) { tapAt(world().findComponent<DevAssistantGUI>()->cell(number).center()); }

    // Matches the start of a caption, and the first match wins. Thus "1倍速" doesn't find "0.1倍速",
    // and a caption that is absent fails with its name instead of tapping a wrong cell.
    template <class Entry>
    static int placeOf(const std::vector<Entry>& entries, std::string_view caption) {
        const auto found =
            std::ranges::find_if(entries, [&](const Entry& it) { return it.caption.starts_with(caption); });
        if (found == entries.end()) fail("the panel has no {}", caption);
        return static_cast<int>(found - entries.begin());
    }

    void tap(std::string_view caption) { tapCell(kFirstGroupCell + placeOf(oneTapCheats(), caption)); }

    // A typed cheat takes four cells, with its text field second and its button last. The cheat at
    // place 2 starts at cell 12, so its field is 13 and its button 15.
    void type(std::string_view caption, const std::string& text) {
        const int row = kFirstGroupCell + 4 * placeOf(typedCheats(), caption);
        tapCell(row + 1);
        player().key(Key::End);
        // The field keeps its text between uses, so the text last typed in this row is erased
        // first, from its end. The size counts bytes, which equals key presses only for ASCII
        // texts like those used here.
        for (std::size_t left = std::exchange(typed[row], text).size(); left > 0; --left) player().key(Key::Backspace);
        global<InputQueue>().push({.kind = InputEvent::Kind::Text, .text = text});
        player().frames(3);
        tapCell(row + 3);
    }

    std::optional<std::string> tip() { return playtest::textOf(*player().until("UITips", 1)); }

    // Declared before the host, so it is destroyed after it and the folder outlives the game that
    // saves there.
    TempFolder save;
    ErrorWatch errors;
    std::optional<GameHost> host;
    std::map<int, std::string> typed;
};

TEST_F(PanelTest, WithoutDebugThereIsNoPanelAndNoLog) {
    launch(false);
    EXPECT_FALSE(world().findComponent<DevAssistantGUI>());
    EXPECT_FALSE(Console1::InstanceNotInit());
}

TEST_F(PanelTest, OneGroupIsOpenAtATimeAndTheLogKeepsMessages) {
    launch();
    // Resets the speed first, so 0.1 can only come from this tap. With the group closed, the same
    // spot must not change it to that.
    const auto speedCheatWorks = [&] {
        Time::setScale(1);
        tap("0.1倍速");
        return Time::scale() == 0.1f;
    };
    // A second flip of the same switch closes its group, and opening another group closes the one
    // before.
    const std::pair<Switch, bool> steps[] = {
        {kCheats, true}, {kCheats, false}, {kCheats, true}, {kFrameRate, false}, {kCheats, true}};
    for (const auto& [which, cheatsOpen] : steps) {
        flip(which);
        EXPECT_EQ(speedCheatWorks(), cheatsOpen);
    }
    // Space hides the panel and shows it again with the same group open, as the speed cheats then
    // work without another flip.
    player().key(Key::Space);
    EXPECT_FALSE(speedCheatWorks());
    player().key(Key::Space);
    for (const int speed : {8, 4, 2, 1}) {
        tap(fmt::format("{}倍速", speed));
        EXPECT_EQ(Time::scale(), speed);
    }

    Console1& console = Console1::Instance();
    EXPECT_FALSE(console.logs.empty());
    flip(kLog);
    tapAt({60, 1865});
    EXPECT_TRUE(console.logs.empty());
    console.restrictLogCount = true;
    console.maxLogs = 4;
    // With a limit of 4, "old" is dropped and a, a, b, a remain. The tap then hides a message
    // equal to the one just before it, so the second a shows as "-" but the last, which follows b,
    // stays: "a-ba".
    for (const char* message : {"old", "a", "a", "b", "a"}) logInfo("{}", message);
    tapAt({200, 1865});
    std::string listed;
    for (std::size_t i = 0; i < console.logs.size(); ++i) listed += console.shows(i) ? console.logs[i].message : "-";
    EXPECT_EQ(listed, "a-ba");
}

TEST_F(PanelTest, TheBattlesCheatsActOnTheBattle) {
    launch();
    flip(kTypedCheats);
    const int power = battle().power();
    type("添加游戏中药水", "500");
    EXPECT_EQ(battle().power(), power + 500);
    // The row gives 2 of a skill that is capped at 4.
    for (int i = 0; i < 3; ++i) type("加肉鸽技能", "51");
    EXPECT_EQ(battle().getRougeValue(5), 4);
    type("调整游戏时间", "3");
    EXPECT_EQ(battle().getCurrentWaveOder(), 3);
    type("当前游戏创建游戏Id", "107");
    EXPECT_TRUE(ConfigOther::i().isDebugGame && ConfigOther::i().debugHeroid == 107);

    flip(kCheats);
    for (const char* caption : {"屏蔽出单独英雄id", "英雄位置修改", "英雄停止攻击", "不扣城堡血量"}) tap(caption);
    const StaticData& hub = StaticData::Instance();
    // The first caption tapped undoes the debug hero typed above, while the other three turn their
    // flags on.
    EXPECT_TRUE(!ConfigOther::i().isDebugGame && hub.clickDragGm && hub.tempHeroStopAttack && hub.tempTownHp);
    tap("展示肉鸽UI");
    player().until("UIRouge", 1);
    tap("屏蔽出肉鸽技能");
    EXPECT_TRUE(battle().hideRouge);
    tap("直接胜利");
    player().until("UISettlement", 10);
}

TEST_F(PanelTest, AtHomeTheBattlesCheatsAreHarmlessAndTheOthersWork) {
    launchAtHome();
    flip(kTypedCheats);
    const std::tuple<const char*, const char*, const char*> tips[] = {
        {"加资源", "mat=4_700", "Resources added"},
        {"加资源", "mat=987_1", "Bad input"},
        {"换语言", "x", "Type a whole"},
        {"调整游戏时间", "3", "Bad input"},
        {"加肉鸽技能", "51", "Bad input"},
    };
    // Read before the loop, so the check after it also shows that the refused inputs added
    // nothing: only the 700 of "mat=4_700" may arrive.
    const Decimal diamonds = DB::Mat().getMat(4)->count;
    for (const auto& [caption, text, expected] : tips) {
        type(caption, text);
        EXPECT_THAT(tip(), testing::Optional(testing::StartsWith(expected)));
        // Waiting for the tip to go keeps the next round from reading this one's text.
        player().gone("UITips");
    }
    EXPECT_EQ(DB::Mat().getMat(4)->count, diamonds + 700);
    type("添加游戏中药水", "5");
    type("测试资源热更版本", "7");
    EXPECT_EQ(std::pair(DB::RemoteFix(), DB::GMRemoteFix()), std::pair(7, 1));

    flip(kCheats);
    // These cheats are toggles, so the checks compare with the value before the tap instead of a
    // fixed one.
    const bool wasTestMode = SDKConfig::Instance().isTestAdmob;
    const int usedLocalTime = DB::isUseLocalTime();
    // The first three belong to a battle and must do nothing here; the absence of UIRouge below is
    // part of that.
    for (const char* caption :
         {"直接胜利", "展示肉鸽UI", "屏蔽出肉鸽技能", "isTestAdmob", "adResult", "本地时间", "解锁全部英雄"}) {
        tap(caption);
    }
    EXPECT_FALSE(playtest::find("UIRouge") || playtest::find("UIUnLockFunc") || playtest::find("UIFirstPay"));
    EXPECT_NE(SDKConfig::Instance().isTestAdmob, wasTestMode);
    EXPECT_EQ(SDKConfig::Instance().videoResult, "fail");
    EXPECT_NE(DB::isUseLocalTime(), usedLocalTime);
    EXPECT_EQ(DB::Hero().GetHeroLevel(109), 14);
    tap("解锁功能UI");
    player().until("UIUnLockFunc", 1);
    tap("展示首充按钮");
    player().until("UIFirstPay", 1);

    flip(kTypedCheats);
    // The field still holds the refused "x", which type() erases before it enters "1".
    type("换语言", "1");
    EXPECT_EQ(DB::SelectLanguage(), "zh-CN");
}

}  // namespace
}  // namespace game
