// The offers' paths that a play script cannot reach: the screens that nothing opens, the end of the pass, and the time
// between two seasons.
#include "boot/ui_manager.h"
#include "config/ids.h"
#include "core/records/ui_buy_item_args.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "desktop/shell.h"
#include "engine/assets/template.h"
#include "engine/ui/label.h"
#include "ui/home_test.h"
#include "ui/widgets/prop_btn.h"

namespace game {
namespace {

class OffersTest : public HomeTest {
protected:
    static constexpr int kWoodenKey = 21;

    // Waits half a second before it looks, so that a screen has had time to open or close after
    // the tap before.
    bool isShown(std::string_view name) {
        player.wait(0.5);
        return !playtest::findAll(name).empty();
    }

    // Offers one deal for each cost, in order, each for one wooden key; a deal taken adds one to
    // `taken`. With no costs there is no deal, and the first test expects no screen.
    void offerKeys(std::vector<std::string> costs) {
        const std::vector<std::string> rewards(costs.size(), "mat=21_1");
        UIManager::Instance().ShowUI("UIPrefab/UIBuyItem",
                                     UIBuyItemArgs{"key", "Key", costs, rewards, [this] { ++taken; }});
    }

    // A pass of one level and the end chest, whose key is priced as given.
    void writePass(const char* opening, int pointsPerKey) {
        content.write("Csv/PassConfig.csv",
                      fmt::format("#Id,Name,UsePassConfig,OpenTime,DurationTime\n1,only,1,{},36500\n", opening));
        // The second row is the end chest: the price of a key goes in as a negative amount of
        // material 10000, the pass points, and the reward is three wooden keys.
        content.write("Csv/PassRewardConfig1.csv",
                      fmt::format("#Id,ObjIndex,NeedShowReward,UnLockRes,AwardImg,Award,AwardVipImg,AwardVip\n"
                                  "0,0,False,mat=10000_-200,,mat=1_1,,mat=1_1\n"
                                  "1,2,False,mat=10000_-{},,mat=21_3,,mat=21_3\n",
                                  pointsPerKey));
    }

    // Needs writePass first, because goHome adds the folder and starts the game. The pass is
    // recalculated after the level and the points are set and before the screen opens on them.
    void openEndChestWith(int points) {
        goHome();
        DB::Pass().setLockListIndex(1);
        give(fmt::format("mat=10000_{}", points));
        DB::Pass().calPassData();
        UIManager::Instance().ShowUI("UI/UIPass/UIPass");
    }

    int taken = 0;
};

TEST_F(OffersTest, ClosingDeclinesOneDealOfAChainAtATime) {
    goHome();
    host.shell().video = Shell::Video::Watched;
    offerKeys({});
    EXPECT_FALSE(isShown("UIBuyItem"));

    offerKeys({"ad=1_1", "mat=4_-30"});
    EXPECT_TRUE(isShown("VideoNote"));
    // The first tap on Close drops the ad deal, and its note goes with it; the second drops the
    // deal for 30 diamonds, and with none left the screen closes.
    player.tap("UIBuyItem/Close");
    EXPECT_FALSE(isShown("VideoNote"));
    player.tap("UIBuyItem/Close");
    EXPECT_FALSE(isShown("UIBuyItem"));
    EXPECT_EQ(taken, 0);

    const int gems = held(MaterialId::Diamond);
    offerKeys({"ad=1_1", "mat=4_-30", "pay=101_1"});
    player.tap("UIBuyItem/Close");
    // Both taps land on one spot. The first buys the second deal; the other must not run on into
    // the third, so one key is gained and 30 diamonds are spent, once.
    const Vec2 buy = player.aim("UIBuyItem/buyBtn");
    player.tap(buy);
    player.tap(buy);
    EXPECT_FALSE(isShown("UIBuyItem"));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(held(kWoodenKey), 1);
    EXPECT_EQ(held(MaterialId::Diamond), gems - 30);
}

TEST_F(OffersTest, AnItemButtonSellsTheItemAndThenUsesItOnce) {
    goHome();
    const auto button = Template::parse(R"(
        <object name="Prop" from="UI/Kit/Button">
          <propBtn img="." img1="Fresh" img2="Used" propNumText="Text" payStr="mat=21_-1"
                   payStr2="mat=4_-30" awardStr2="mat=21_2" openBuyUI="true" openBuyUIHasAwardStr2="true"/>
          <object name="Fresh" active="false" Image.sprite="UI/Kit/img/button_green"/>
          <object name="Used" active="false" Image.sprite="UI/Kit/img/button_grey"/>
        </object>)")
                            ->instantiate(player.until("UIMain"))
                            ->get<propBtn>();
    // Adds 1 only when the cost handed over is the wooden key; `at` throws if the list is empty.
    const auto use = [this](const ReduceList& cost) { taken += cost.at(0).id == kWoodenKey; };

    button->init(false, use);
    player.tap("Prop");
    EXPECT_FALSE(isShown("UIBuyItem"));

    // With no key held, the tap opens the offer instead: buying raises the count on the button to
    // 2 but uses nothing, so `taken` stays 0.
    button->init(true, use);
    player.tap("Prop");
    player.tap("UIBuyItem/buyBtn");
    player.gone("UIBuyItem");
    EXPECT_EQ(button->propNumText->text(), "2");
    EXPECT_EQ(taken, 0);

    // Two taps in a row must use one key, not two, which leaves 2 - 1 = 1.
    button->init(true, use);
    player.tap("Prop");
    player.tap("Prop");
    player.frames(2);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(held(kWoodenKey), 1);
    EXPECT_EQ(DB::Thinking().MaxLevelUsePropNum.valueOr("key1"), 1);
}

TEST_F(OffersTest, TheEndChestOpensOnceForEachThousandPoints) {
    writePass("1/1/2020 00:00:00", 1000);
    openEndChestWith(2500);
    // 2500 points pay for two keys at 1000 each and leave 500, after which the button is gone. The
    // six keys are 2 x 3 from the Award column; AwardVip adds none.
    for (int key = 0; key < 2; ++key) {
        player.tap("EndChest/getBtn");
        player.tap("UIAward/Continue");
    }
    EXPECT_FALSE(isShown("EndChest/getBtn"));
    EXPECT_EQ(held(kWoodenKey), 6);
    EXPECT_EQ(held(MaterialId::PassPoints), 500);
}

TEST_F(OffersTest, AnEndChestThatCannotBePaidForShowsNoReward) {
    writePass("1/1/2020 00:00:00", 400);
    openEndChestWith(500);
    player.tap("EndChest/getBtn");
    EXPECT_FALSE(isShown("UIAward"));
    EXPECT_EQ(held(MaterialId::PassPoints), 500);
}

TEST_F(OffersTest, BeforeASeasonThePassScreensRefuseToOpenAndLeaveNoMask) {
    writePass("1/1/2090 00:00:00", 1000);
    goHome();
    for (const std::string screen : {"UIPass", "UIPassIAP"}) {
        UIManager::Instance().ShowUI(fmt::format("UI/{0}/{0}", screen));
        EXPECT_FALSE(isShown(screen));
    }
    // This button belongs to the home screen, so the tap would not get through if a refused screen
    // had left its mask on top.
    player.tap("FirstTip");
    EXPECT_TRUE(isShown("UIFirstPay"));
}

TEST_F(OffersTest, TheEnergyOfferStaysOpenAndSharesTheShopsDailyUses) {
    goHome();
    const auto spend = [](int energy) { StaticData::Instance().setHp(-energy, "", "", false); };
    spend(30);
    UIManager::Instance().ShowUI("UIPrefab/UILifeBuy", 7);
    const Vec2 buy = player.aim("UILifeBuy/buyBtn");
    // The shop's deal may be taken three times a day, here or there.
    for (const int energy : {15, 15, 15, 0}) {
        player.tap(buy);
        player.wait(1);
        // The fourth tap brings no award, so there is a screen to close only after the first
        // three.
        if (sees("UIAward")) player.tap("UIAward/Continue");
        EXPECT_EQ(held(MaterialId::Energy), energy);
        // Back to 0 for the next round, so that the energy held is what a single tap gave.
        spend(energy);
    }
    EXPECT_TRUE(isShown("UILifeBuy"));
    EXPECT_EQ(held(MaterialId::Diamond), 100 - 3 * 30);
    EXPECT_EQ(DB::CommonCD().getCommonCD("shopEnergy")->hasNum, 0);
}

}  // namespace
}  // namespace game
