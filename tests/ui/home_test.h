// The fixture for tests that begin at home: the real game, started for a player who has no pop-up waiting.
#pragma once

#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "desktop/game_host.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_store.h"
#include "engine/scene/world.h"
#include "playtest/player.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {

class HomeTest : public testing::Test {
protected:
    HomeTest() {
        errors.listen();
        content.write("Csv/GuideIdConfig.csv", "#GuideName,Appear,Award,Des\n");
    }

    // Files in `content` stand in for the shipped ones.
    void goHome() {
        assets().store().addFolder(content.path());
        host.openScene("initScene");
        ASSERT_TRUE(player.waitFor(DB::exists));
        DB::User().setHasCrossGame(true);
        DB::First().setReturnUIMainShow(true);
        player.until("UIMain");
        ASSERT_TRUE(player.waitFor([] { return world().sceneCount() == 1 && !StaticData::Instance().OpenUIAct; }));
        player.wait(0.5);
    }

    std::string read(std::string_view name) { return playtest::textOf(*player.until(name)).value_or(""); }
    static bool sees(std::string_view name) { return static_cast<bool>(playtest::find(name)); }
    static int held(int material) { return DB::Mat().getMat(material)->count.toInt(); }
    static void give(std::string_view list) { CommonTools::reduce(CommonTools::splitReduce(list), true); }

    TempFolder content;
    ErrorWatch errors;
    // At noon, so that no test meets the daily reset by accident.
    GameHost host{{.seed = 1, .date = DateTime::parse("2026-03-02T12:00:00Z"), .firstScene = ""}};
    playtest::Player player{host.engine()};
};

}  // namespace game
