/*
 * Checks the hub's queue of pop-ups, which opens one entry at a time. Entries are queued from a
 * function given to startPop, and an entry opens once the close event for the one before it has
 * come. The fixture stands in for the screens: queue() adds an entry that only notes its name, and
 * close() sends the event that a closing screen would send.
 */
#include "config/conditions.h"
#include "config/ids.h"
#include "core/event_bus.h"
#include "data/db.h"
#include "engine/ui/event_system.h"
#include "hub_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopUpsTest : public HubTest {
protected:
    // The entry goes right after the one named by `behind`; with an empty or unknown name it goes
    // to the end.
    void queue(const std::string& name, const std::string& behind = "") {
        hub().addOpenUIAct(
            name, [this, name] { opened.push_back(name); }, behind);
    }
    static void close(const std::string& name) { GEM().OnEvent(GameEventEnum::UIMainForceUIClose, name); }

    static std::vector<std::string> queued() {
        std::vector<std::string> names;
        for (const OpenUIActArg& entry : hub().OpenUIAct.value()) names.push_back(entry.uiname);
        return names;
    }

    // Runs the home screen's queue from its tutorial check on, which needs no screen.
    void runHomeQueue() {
        DB::First().setReturnUIMainShow(true);
        // The guide is answered at once, as otherwise its entry would wait for a tutorial to be
        // closed.
        GEM().AddEvent(GameEventEnum::Guide, &hub(), [](const guideDialogArgs& request) { request.closeAct({}); });
        hub().startPop({&hub(), &StaticData::mainOpenAct});
        ASSERT_THAT(queued(), ElementsAre("UIPlayerLvAward", "UIGuide", "ResFly"));
        // The first entry would open a real screen, so its action is replaced by one that just
        // reports the close.
        hub().OpenUIAct->front().act = [] { close("UIPlayerLvAward"); };
        frames(2);
    }

    std::vector<std::string> opened;
};

TEST_F(PopUpsTest, TheFirstWaitsWithInputOffUntilTheSceneIsAloneAndUncovered) {
    const Handle<Scene> loading = world().addScene("loading");
    hub().BehindLoad = true;
    hub().startPop([this] { queue("a"); });
    hub().startPop([this] { queue("b"); });
    frames(3);
    // This lifts one of the two blocks; BehindLoad alone must still hold the queue back.
    world().removeScene(*loading);
    frames(3);
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(EventSystem::inputEnabled());

    hub().BehindLoad = false;
    frames(3);
    // Both runs were accepted, but "b" stays behind "a", which is never closed here.
    EXPECT_THAT(opened, ElementsAre("a"));
    EXPECT_TRUE(EventSystem::inputEnabled());
}

TEST_F(PopUpsTest, EachOpensWhenTheOneBeforeHasClosed) {
    hub().startPop([this] {
        queue("a");
        queue("c", "unknown");
        queue("b", "a");
    });
    frames(2);
    // Closing something that is not the open entry must not move the queue on.
    close("stranger");
    EXPECT_THAT(opened, ElementsAre("a"));
    for (const char* name : {"a", "b", "c"}) close(name);
    // Everything is closed by now, but no frame has passed, so the run still stands and opens a
    // late entry at once.
    queue("straggler");
    EXPECT_THAT(opened, ElementsAre("a", "b", "c", "straggler"));
    close("straggler");
    frames();
    EXPECT_FALSE(hub().OpenUIAct);
    EXPECT_FALSE(hub().IEPop);
}

TEST_F(PopUpsTest, ARunThatASceneChangeCutsShortDoesNotBlockTheNext) {
    hub().startPop([this] { queue("old"); });
    hub().endPopRun();
    GEM().Clear(eventType::scene);
    EXPECT_TRUE(EventSystem::inputEnabled());
    hub().startPop([this] { queue("new"); });
    frames(3);
    EXPECT_THAT(opened, ElementsAre("new"));
}

TEST_F(PopUpsTest, PassPointsFlyInAgainOnlyIfTheyCanBeTakenBack) {
    std::vector<ReduceList> flown;
    GEM().AddEvent(GameEventEnum::ResFly, &hub(), [&](std::vector<Vec3>, ReduceList list) { flown.push_back(list); });
    // The 40 points count as already granted, while the balance is 0, so they cannot be taken back
    // and nothing flies.
    hub().newtaskCompleteNum = CommonTools::splitReduce("mat=1_99|mat=10000_40");
    runHomeQueue();
    EXPECT_EQ(amountOf(MaterialId::PassPoints), 0);
    EXPECT_TRUE(hub().canPassImgFly);

    // Now 40 of the 50 can be taken back and flown in again, which leaves the balance at 50.
    settle("mat=10000_50");
    runHomeQueue();
    EXPECT_EQ(amountOf(MaterialId::PassPoints), 50);
    EXPECT_THAT(flown, ElementsAre(CommonTools::splitReduce("mat=10000_40")));
    EXPECT_FALSE(hub().OpenUIAct);
}

TEST_F(PopUpsTest, TheHomeScreenAlsoAnnouncesTheOfferAndEachUnlock) {
    DB::User().lockList.resize(2);
    hub().mainOpenAct();
    EXPECT_THAT(queued(),
                ElementsAre("UIPlayerLvAward", "UIGuide", "UIFirstPay", "UIUnLockFunc", "UIUnLockFunc", "ResFly"));
}

}  // namespace
}  // namespace game
