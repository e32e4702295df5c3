/*
 * Runs the guide on small tables of its own and checks what the player sees and what is saved. A
 * Guide event carries condition names and numbers; the guide picks a matching row, pays its award
 * and goes through that row's steps in turn. The tests tap and drag on a stage with a bell, a
 * piece and a basket, then read guideEndList for the finished steps and DB::User() for the guides
 * already given. The tables have to be in place before goHome(), and the stage is opened after it.
 */
#include "boot/ui_manager.h"
#include "config/conditions.h"
#include "core/animal_tools.h"
#include "core/event_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/label.h"
#include "ui/guide/ui_guide.h"
#include "ui/home_test.h"
#include "ui/touch/obj_touch.h"

namespace game {
namespace {

using testing::ElementsAre;

// The second column holds the condition for a guide. A request of type lesson also meets xLESSON,
// so 5 satisfies both taps and drags, while 1 satisfies only taps. Two conditions in one row are
// joined by an underscore.
constexpr const char* kGuides = R"(#GuideName,Appear,Award,Des
blank,,,
taps,xLESSON|>=|1,mat=1_7,
drags,lesson|=|5,,
talk,other|=|0_stage|<|0,,
chat,chat|=|0,,
world,world|=|0,,
)";

// The first column is the number that guideEndList reports and the third names the guide. Where a
// step has a target, such as Bell or Basket, its name stands near the end of the row.
constexpr const char* kSteps = R"(# The columns are those of the shipped table.
1,,taps,claim,0,False,0|0|60|80,0|0|1080|400,1,,,0,,0,0,0|400|600|200,0|0,,0,0,Bell,MiddleCenter,0
2,,taps,Free,1,False,0|0|300|200,0|0|300|200,2,,,0,,0,0,0|400|600|200,,,0,0,,MiddleCenter,0
3,,drags,,1,False,0|0|1080|400,0|0|1080|400,3,,,0,,0,0,,,,0,0,,MiddleCenter,0
4,,drags,,1,False,0|0|1080|400,0|0|1080|400,4,,,0,,0,0,,-400|0,400|0,1,2,Piece,MiddleCenter,0
5,,drags,,1,False,0|0|1080|400,0|0|1080|400,5,,,0,,0,0,,400|0,,1,2,Basket,MiddleCenter,0
6,,talk,,1,False,0|0|9|9,0|0|400|400,6,UI/UIGuide/Fern,idle,0,,0,0,,,,0,0,,MiddleCenter,0
7,,talk,,1,False,0|0|9|9,0|0|400|400,7,UI/UIGuide/Fern,idle,1,,0,0,,,,0,0,,MiddleCenter,0
8,,talk,,1,False,0|0|9|9,0|0|400|400,8,UI/UIGuide/Fern,idle,1,,0,0,,,,0,0,,MiddleCenter,0
9,,chat,claim,1,False,0|0|9|9,0|0|400|400,9,UI/UIGuide/Fern,idle,0,,0,0,0|400|600|200,,,0,0,,MiddleCenter,0
10,,chat,Free,1,False,0|0|9|9,0|0|400|400,10,UI/UIGuide/Fern,idle,0,,0,0,0|400|600|200,,,0,0,,MiddleCenter,0
11,,world,claim,1,False,0|0|9|9,0|0|400|400,11,,,0,,1,10,,,,0,0,,MiddleCenter,0
)";

class GuideTest : public HomeTest {
protected:
    void SetUp() override {
        content.write("Csv/GuideIdConfig.csv", kGuides);
        content.write("Csv/GuideConfig.csv", kSteps);
        content.write("Test/Stage.prefab", R"(<object name="Stage" from="UI/UICommon/OverlayScreen">
          <object name="Bell" from="UI/Kit/Button" size="200"/>
          <object name="Piece" pos="-400 0" size="200"><HitArea/><objTouch/></object>
          <object name="Basket" pos="400 0" size="200"><HitArea/></object>
        </object>)");
        goHome();
        UIManager::Instance().ShowUI("Test/Stage");
        guide = UIManager::Instance().GetTemplete("UI/UIGuide/UIGuide")->gameObject().get<UIGuide>();
    }

    // Two frames pass after the event, so callers can check at once whether the guide has opened.
    void request(guideDialogArgs args) {
        GEM().OnEvent(GameEventEnum::Guide, args);
        player.frames(2);
    }
    void requestLesson(int number) { request({.type = {"lesson"}, .sendNum = {number}}); }
    Vec2 at(std::string_view name) { return playtest::pointOn(*player.until(name)); }
    bool isShowing() const { return guide->gameObject().activeSelf(); }
    static int coins() { return DB::Mat().getMat(1)->count.toInt(); }

    Handle<UIGuide> guide;
};

TEST_F(GuideTest, OnlyTheNamedTargetEndsAClickStepAndAGuidePaysOnce) {
    int rings = 0;
    player.until("Bell")->get<Button>()->onClick.add([&] { ++rings; });
    const int before = coins();
    // 0 fails the condition of at least 1, and no other row matches a lesson of 0.
    requestLesson(0);
    EXPECT_FALSE(isShowing());

    request({.type = {"lesson"}, .sendNum = {1}, .timeScale = 0.5f});
    // The award of 7 is paid when the guide starts, not when it ends.
    EXPECT_EQ(coins(), before + 7);
    EXPECT_EQ(Time::scale(), 0.5f);
    EXPECT_EQ(playtest::textOf(*player.until("Speech")), "Claim");
    player.wait(6);
    EXPECT_NEAR(guide->maskLayer->material->getFloat("_SilderZ"), 50, 1);

    // The first step names the Bell, so a tap elsewhere ends nothing.
    player.tap(at("Basket"));
    EXPECT_TRUE(guide->guideEndList.empty());
    player.tap(at("Bell"));
    EXPECT_EQ(playtest::textOf(*player.until("Speech")), "Free");
    // The second step names no target, so this tap ends it. The guide keeps the tap for itself,
    // and the bell has still rung only once.
    player.tap(at("Bell"));
    EXPECT_EQ(rings, 1);
    EXPECT_FALSE(isShowing());
    EXPECT_EQ(Time::scale(), 1);

    // The condition holds as before, but a guide already given is neither shown nor paid again.
    requestLesson(1);
    EXPECT_FALSE(isShowing());
    EXPECT_EQ(coins(), before + 7);
}

TEST_F(GuideTest, AFailedDragGoesBackAndAGoodOneReachesThePiece) {
    int drops = 0;
    const auto piece = player.until("Piece")->get<objTouch>();
    piece->endDrag.add([&](Vec3) { ++drops; });
    requestLesson(5);  // both rows match
    EXPECT_THAT(DB::User().GuideId(), ElementsAre("drags"));
    // Step 3 has no target and ends with any tap. The drag starts with step 4.
    player.tap(at("Bell"));

    player.drag(at("Bell"), at("Basket"));
    // The piece is dropped on the wrong target, after a drag that did not start on the piece at
    // all. Neither ends the step, so 3 is still the only one in the list.
    player.drag(at("Piece"), at("Bell"));
    EXPECT_THAT(guide->guideEndList, ElementsAre(3));
    EXPECT_TRUE(StaticData::Instance().needReturn);

    player.drag(at("Piece"), at("Basket"));
    // The failed drop of the piece counts as well as the good one, since both reach its endDrag.
    // The drag from the Bell does not.
    EXPECT_EQ(drops, 2);
    EXPECT_FALSE(isShowing());
}

TEST_F(GuideTest, TheListenerIsGreyAndTheSpeakerIsNot) {
    const auto isGrey = [&](int side) {
        return guide->AnimalStand[side]->getInChildren<SkeletonGraphic>()->material == guide->grepMat;
    };
    request({.type = {"other"}, .sendNum = {1}});  // shorter than the row, and no match
    EXPECT_FALSE(isShowing());
    // Nor does the row that has no condition at all.
    EXPECT_TRUE(DB::User().GuideId().empty());
    // other is 1 and fails its condition of 0, but stage is -1 and meets its own of less than 0.
    // One of the two is enough.
    request({.type = {"other", "stage"}, .sendNum = {1, -1}});
    // Steps 7 and 8 both have side 1 speaking, so after each tap side 0 is the grey one.
    for (int step = 0; step < 2; ++step) {
        player.wait(0.5);
        player.tap(at("Bell"));
        EXPECT_TRUE(isGrey(0));
        EXPECT_FALSE(isGrey(1));
    }
    EXPECT_THAT(guide->guideEndList, ElementsAre(6, 7));
}

TEST_F(GuideTest, ASpeakerWhoArrivesAfterTheStepIsOverDoesNotSayItsWords) {
    request({.type = {"chat"}, .sendNum = {0}});
    player.tap(at("Bell"));
    // Without a wait before it the first tap does not end the step, so it takes this second one to
    // finish step 9.
    player.tap(at("Bell"));
    ASSERT_THAT(guide->guideEndList, ElementsAre(9));
    // Time for the speaker of step 9 to arrive late. Its words, Claim, must not replace those of
    // step 10.
    player.wait(0.5);
    EXPECT_EQ(playtest::textOf(*player.until("Speech")), "Free");
}

TEST_F(GuideTest, SkippingServesTheNextRequestAndAnInterruptedGuideIsNotReplayed) {
    requestLesson(5);
    // Comes while the drags guide is running, so it has to wait its turn.
    requestLesson(1);
    player.tap("Skip");
    EXPECT_EQ(DB::User().GuideRecord().guideName, "taps");

    // As after a relaunch: the record is still filled, and the queue is gone.
    guide->guiList.clear();
    const int before = coins();
    requestLesson(1);
    EXPECT_FALSE(isShowing());
    // The leftover record is cleared by the next request instead of being played again, and the
    // award is not paid a second time.
    EXPECT_TRUE(DB::User().GuideRecord().guideList.empty());
    EXPECT_EQ(coins(), before);
}

TEST_F(GuideTest, AStepInTheWorldPlacesOnlyThePartsItHas) {
    request({.type = {"world"}, .sendNum = {0}});
    ASSERT_TRUE(isShowing());
    EXPECT_FALSE(guide->dialogRandom->gameObject().activeSelf() ||
                 guide->dialogRandomFinger->gameObject().activeSelf());
    EXPECT_EQ(playtest::textOf(guide->dialogText->gameObject()), "Claim");
    // The step has no target on the stage, so the tap goes to the guide's own click area.
    player.tap(playtest::pointOn(guide->clickRect->gameObject()));
    EXPECT_THAT(guide->guideEndList, ElementsAre(11));
    EXPECT_FALSE(isShowing());
}

}  // namespace
}  // namespace game
