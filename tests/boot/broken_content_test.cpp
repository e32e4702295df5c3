// A content author who breaks a file must learn what and where from the title screen, and not meet a blank or
// half-built game. Each case copies the shipped content, breaks one file of the copy and starts the game on it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "boot/load_manager.h"
#include "boot/scene_manager.h"
#include "boot/ui_manager.h"
#include "data/db.h"
#include "desktop/game_host.h"
#include "playtest/player.h"
#include "playtest/sight.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string readFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

class BrokenContentTest : public testing::Test {
protected:
    BrokenContentTest() { fs::copy(SHIPPED_CONTENT, content(), fs::copy_options::recursive); }

    fs::path content() const { return folder.path() / "content"; }

    // Replaces the first `from` in a file of the copy.
    void edit(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = readFile(content() / file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " in " << file;
        text.replace(at, from.size(), to);
        std::ofstream(content() / file, std::ios::binary) << text;
    }

    void launch(bool brokenContent = true) {
        host.reset();
        host.emplace(GameHost::Options{.saveFolder = folder.path() / "save",
                                       .seed = 1,
                                       .date = DateTime(2026, 3, 2, 12, 0, 0, DateTimeKind::Utc),
                                       .contentFolder = brokenContent ? content() : fs::path()});
        errors.listen();
    }

    // A player who has been home, so that the start-up leads there.
    void launchAVeteran() {
        launch(false);
        ASSERT_TRUE(player().waitFor([] { return SceneManager::Instance().nowUseScene() == kGameScene; }));
        DB::User().setHasCrossGame(true);
        launch();
    }

    playtest::Player player() { return playtest::Player(host->engine()); }

    static std::string reason() {
        const auto reason = playtest::find("UINewLoading/Fault/Reason");
        return reason ? playtest::textOf(*reason).value_or("") : "";
    }

    TempFolder folder;
    ErrorWatch errors;
    std::optional<GameHost> host;
};

struct Breakage {
    const char* name;
    const char* file;
    const char* from;  // empty: the file is removed
    const char* to;
    // What the panel and the log say.
    const char* message;
    bool home = false;
};

void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

class EachBreakage : public BrokenContentTest, public testing::WithParamInterface<Breakage> {};

TEST_P(EachBreakage, StopsTheStartUpWithTheFirstErrorAndQuitsWithAFailure) {
    const Breakage& breakage = GetParam();
    if (*breakage.from == '\0')
        fs::remove(content() / breakage.file);
    else
        edit(breakage.file, breakage.from, breakage.to);
    breakage.home ? launchAVeteran() : launch();

    ASSERT_TRUE(player().waitFor([] { return playtest::find("UINewLoading/Fault/Quit") != nullptr; }, 60));
    EXPECT_THAT(reason(), HasSubstr(breakage.message));
    // Standard error has it too.
    EXPECT_THAT(errors.take(), testing::Contains(HasSubstr(breakage.message)));

    // The steps stay where the error stopped them, and the title stays up.
    player().wait(10);
    EXPECT_LT(LoadManager::Instance().ProgValue(), 1);
    EXPECT_TRUE(playtest::find("UINewLoading/Fault/Quit"));
    errors.take();

    EXPECT_FALSE(engine::Engine::quitRequested());
    player().tap("UINewLoading/Fault/Quit");
    EXPECT_TRUE(engine::Engine::quitRequested());
    EXPECT_EQ(engine::Engine::exitStatus(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    BrokenContent, EachBreakage,
    testing::Values(
        Breakage{"BadCell", "Csv/HeroConfig.csv", "101,hero_swordsman,2,", "101,hero_swordsman,two,",
                 R"(Csv/HeroConfig.csv:3: Quality: "two" is not a whole number)"},
        Breakage{"MissingTable", "Csv/SkillConfig.csv", "", "", "The table Csv/SkillConfig.csv is missing"},
        Breakage{"TemplateSyntax", "UI/UIMain/UIMain.prefab", "\n", "\n<object name=Stray/>\n",
                 R"(there is no template "UI/UIMain/UIMain.prefab" to instantiate: UI/UIMain/UIMain.prefab:2: )", true},
        Breakage{"BadFormula", "Csv/MaterialConfig.csv", ",mat+200,", ",mat+lots,",
                 R"(Csv/MaterialConfig.csv:2: InitNum: "mat+lots" is an invalid expression: character 5 is no part)"},
        Breakage{"ShortRow", "Csv/HeroConfig.csv", ",0,Art/Heroes/swordsman.png\n", ",0\n",
                 "Csv/HeroConfig.csv:3: HeroConfig列数与原配置不符 (17 cells, not 18): it has no HeroShowIcon"}),
    [](const testing::TestParamInfo<Breakage>& info) { return info.param.name; });

// What the game can do without keeps its old way: a missing picture and a screen that a tap opens log their errors, and
// the game goes on.
TEST_F(BrokenContentTest, WhatTheGameCanDoWithoutIsOnlyLogged) {
    fs::remove(content() / "Art/Heroes/archer.svg");
    edit("UI/UiPause/UISetting.prefab", "\n", "\n<object name=Stray/>\n");
    launchAVeteran();
    ASSERT_TRUE(player().waitFor([] { return playtest::find("ShopTab") && !playtest::find("UINewLoading"); }, 60));
    // The table names a .png, and the file looked for is the .svg.
    EXPECT_THAT(errors.take(),
                testing::AllOf(testing::Contains(HasSubstr("Art/Heroes/archer.png tpye = Sprite failed!  There is no "
                                                           "file Art/Heroes/archer.svg")),
                               testing::Contains(HasSubstr("Csv/MaterialConfig.csv, row 102: there is no picture "
                                                           "Art/Heroes/archer.png (no file Art/Heroes/archer.svg)"))));

    UIManager::Instance().ShowUI("UI/UiPause/UISetting");
    player().wait(1);
    EXPECT_THAT(errors.take(), testing::Contains(HasSubstr("UI/UiPause/UISetting.prefab:2: ")));
    EXPECT_FALSE(playtest::find("Fault"));
    EXPECT_TRUE(playtest::find("UIMain"));
    EXPECT_FALSE(engine::Engine::quitRequested());
}

}  // namespace
}  // namespace game
