/*
 * Shows loading covers built from small templates and checks when each one reports that it has
 * played. A clip, an animator and a particle system each last 0.5 seconds, so one timing serves
 * them all. The fixture writes the content to a temporary folder and adds it to the asset store
 * before a test asks for it.
 */
#include "boot/ui_manager.h"
#include "engine/assets/content_store.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"
#include "util/engine_anima_tool.h"

namespace game {
namespace {

class CoverTest : public SceneTest {
protected:
    CoverTest() {
        content.write("Test/loadingin.anim", "<clip length='0.5'><event time='0.2' name='playCallBack'/></clip>");
        content.write("Test/Clip.prefab", R"(<object UIBeforeLoad.UILayer="Loading" UIBeforeLoad.animal=".">
            <Animation clips="Test/loadingin.anim"/><engineAnimaTool anima="."/></object>)");
        content.write("Test/State.prefab", R"(<object UIBeforeLoad.UILayer="Loading" UIBeforeLoad.animal=".">
            <Animator clips="Test/loadingin.anim"/><engineAnimaTool animator="."/></object>)");
        content.write("Test/Particles.prefab", R"(<object UIBeforeLoad.UILayer="Loading" UIBeforeLoad.parObj=".">
            <ParticleSystem duration="0.5"/><particleObj ps="."/></object>)");
        assets().store().addFolder(content.path());
    }

    TempFolder content;
};

TEST_F(CoverTest, EveryKindOfCoverCallsBackOnceWhenItHasPlayed) {
    // The second showing must not take the first one's end for its own.
    for (const char* cover : {"Test/Clip", "Test/Clip", "Test/State", "Test/Particles", "Test/Particles"}) {
        int calls = 0;
        UIManager::Instance().ShowUI(cover, [&] { ++calls; });
        // At 0.4 seconds the clip's event at 0.2 has passed but the 0.5-second cover has not
        // ended, so an event taken for the end fails here.
        seconds(0.4);
        EXPECT_EQ(calls, 0) << cover;
        seconds(1);
        EXPECT_EQ(calls, 1) << cover;
    }
}

TEST_F(CoverTest, AClipsEventRunsItsEntryOnEveryPlay) {
    const auto driver = instantiate("Test/Clip")->get<engineAnimaTool>();
    int calls = 0;
    // The key is the clip's file name without its extension. The entry must survive its first run,
    // since the second play expects a count of 2.
    driver->actDic["loadingin"] = [&] { ++calls; };
    for (int play = 1; play <= 2; ++play) {
        driver->Play("loadingin");
        seconds(1);
        EXPECT_EQ(calls, play);
    }
}

}  // namespace
}  // namespace game
