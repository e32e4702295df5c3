/*
 * Checks what the hub's shared data does at start-up, when materials are collected and when an
 * award is granted. Listeners on the event bus note what the hub sends, and balances come from the
 * save.
 */
#include "config/ids.h"
#include "core/config_other.h"
#include "core/config_scale.h"
#include "core/event_bus.h"
#include "data/reduce_arg.h"
#include "engine/ui/canvas.h"
#include "hub_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using StaticDataTest = HubTest;

TEST_F(StaticDataTest, StartUpLoadsTheTuningAndMeasuresTheCanvas) {
    EXPECT_THROW(ConfigOther::i(), Error);
    GameObject::create("Canvas")->add<Canvas>();
    frames();
    hub().initMatSpr();
    EXPECT_GT(ConfigOther::i().initGamePower, 0);
    EXPECT_TRUE(ConfigScale::Instance());
    EXPECT_EQ(hub().screenSize, Vec2(1080, 1920));

    hub().setBannerSize(540, 50);
    // The size is scaled to the canvas width: 1080 / 540 is 2, so the height of 50 becomes 100.
    EXPECT_EQ(hub().m_bannerSize, Vec2(1080, 100));
    // A width of 0 must give a height of 0, not a division by zero.
    hub().setBannerSize(0, 0);
    EXPECT_EQ(hub().m_bannerSize, Vec2(1080, 0));
}

TEST_F(StaticDataTest, CollectedMaterialsAreTalliedAndFlyUnlessThereAreNone) {
    std::vector<std::string> seen;
    GEM().AddEvent(GameEventEnum::GameResFly, &hub(), [&](int, Decimal, Vec3) { seen.push_back("fly"); });
    GEM().AddEvent(GameEventEnum::GameResFly2, &hub(), [&](int, Decimal, Vec3, Action<>) { seen.push_back("fly2"); });
    const Action<> landed = [&] { seen.push_back("landed"); };
    hub().addTaskCompleteNum(MaterialId::Diamond, 2, {});
    hub().addTaskCompleteNum(MaterialId::Diamond, 3, {}, landed);
    // With nothing to fly, the callback runs at once. The fly2 listener ignores its callback, so
    // this call is the only source of "landed".
    hub().addTaskCompleteNum(MaterialId::Diamond, 0, {}, landed);
    EXPECT_THAT(seen, ElementsAre("fly", "fly2", "landed"));
    EXPECT_EQ(hub().taskCompleteNum.at(MaterialId::Diamond), 5);
}

TEST_F(StaticDataTest, ADoubledAwardIsGrantedAndAddedToTheFirst) {
    const Decimal before = amountOf(MaterialId::Gold);
    hub().signAward({{MaterialId::Gold, 10}, {MaterialId::Diamond, 1}}, "Win", true);
    hub().signAward({{MaterialId::Gold, 10}}, "WinGetDouble", true);
    EXPECT_EQ(amountOf(MaterialId::Gold), before + 20);
    // The second award is merged into the first, 10 + 10 gold, and is also kept by itself.
    EXPECT_EQ(hub().gameAwardData, CommonTools::splitReduce("mat=1_20|mat=4_1"));
    EXPECT_EQ(hub().gameDoubleAwardData, CommonTools::splitReduce("mat=1_10"));
}

}  // namespace
}  // namespace game
