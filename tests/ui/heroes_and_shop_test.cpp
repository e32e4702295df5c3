// The corners of the hero, chest and shop screens that ordinary play doesn't reach. The play scripts cover the rest.
#include "boot/asset_manager.h"
#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/ids.h"
#include "core/event_bus.h"
#include "data/common_tools.h"
#include "engine/platform/analytics.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/home_test.h"
#include "ui/meta/chests/ui_box_opening_arg.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/meta/heroes/ui_hero.h"
#include "ui/meta/shop/shop_obj.h"

namespace game {
namespace {

class HeroesAndShopTest : public HomeTest {
protected:
    // The second after the tap gives the tab time to come in before anything on it is read.
    void openTab(std::string_view tab) {
        player.tap(tab);
        player.wait(1);
    }
};

TEST_F(HeroesAndShopTest, AHeroAtItsLastLevelHasNothingLeftToBuy) {
    goHome();
    // Lifts the hero straight to the highest level the table has for it.
    DB::Hero().HeroUpgrade(101, ConfigManager::Instance().HeroLevelRef->GetHeroMaxLevel(101));
    // More than enough cards and gold, so a missing badge can only be due to the level.
    give("mat=101_999|mat=1_99999");
    openTab("HeroesTab");
    EXPECT_FALSE(sees("HeroesTab/Badge"));
    EXPECT_EQ(read("Lineup/UIHeroObj/Progress"), "0/0");

    player.tap("Lineup/UIHeroObj[0]");
    player.tap("infoBtn");
    player.until("UIHeroDes/Source");
    EXPECT_FALSE(sees("upBtn"));
}

TEST_F(HeroesAndShopTest, ACardHiddenAgainAndAgainLeavesTheOtherCardsOfItsQualityTheirBackground) {
    goHome();
    openTab("HeroesTab");
    const auto groundOf = [](const Handle<GameObject>& card) { return card->find<Image>("Face/Ground")->sprite(); };
    const Handle<GameObject> hidden = player.until("Lineup/UIHeroObj[0]");
    const Handle<GameObject> kept = player.until("Lineup/UIHeroObj[1]");
    const SpritePtr ground = groundOf(kept);
    ASSERT_TRUE(ground);
    // Both cards have the same quality and share one sprite, which makes this pair fit for the
    // test.
    ASSERT_EQ(groundOf(hidden), ground);

    // Drawn once, and hidden more often than that.
    for (int times = 0; times < 3; ++times) {
        hidden->setActive(false);
        hidden->setActive(true);
    }
    EXPECT_EQ(groundOf(kept), ground);
    // Drawing the card again, now for another hero, must still find the sprite.
    hidden->get<UIHeroObj>()->init(102);
    EXPECT_EQ(groundOf(hidden), ground);
}

TEST_F(HeroesAndShopTest, ACardRedrawsRightOnAChangeThatNamesSeveralOfItsCosts) {
    goHome();
    give("mat=101_999|mat=1_99999");
    openTab("HeroesTab");
    ASSERT_TRUE(sees("Lineup/UIHeroObj[0]/Arrow"));

    // Both the hero's cards and the gold of its next level.
    give(fmt::format("mat=101_-5|mat=1_-{}", held(MaterialId::Gold)));
    const int level = DB::Hero().GetHeroLevel(101);
    EXPECT_EQ(read("Lineup/UIHeroObj[0]/Progress"),
              fmt::format("{}/{}", held(101), HeroFacts::cardsAt(101, level).value_or(0)));
    // The cards still suffice, but without gold the upgrade cannot be paid for.
    EXPECT_FALSE(sees("Lineup/UIHeroObj[0]/Arrow"));
}

TEST_F(HeroesAndShopTest, AnEmptySlotIsBlankAndTakesTheNextHeroWithoutASwap) {
    goHome();
    // A hero number of 0 makes the second place in the lineup empty.
    DB::Hero().FightHero.Set(1, 0);
    openTab("HeroesTab");
    // A tap on the empty slot must pass without harm and without drawing a face.
    player.tap("Lineup/UIHeroObj[1]");
    EXPECT_FALSE(sees("Lineup/UIHeroObj[1]/Face"));

    player.tap("Bench/UIHeroObj");
    player.tap("useBtn");
    // The hero goes straight into the gap. Nobody comes back in exchange, so the bench is empty
    // afterwards.
    EXPECT_EQ(DB::Hero().FightHero[1], 102);
    EXPECT_EQ(read("Lineup/UIHeroObj[1]"), "Fern");
    EXPECT_FALSE(sees("Bench/UIHeroObj"));
}

TEST_F(HeroesAndShopTest, TheBenchIsOrderedByLevelThenQualityAndStaysLiveAfterASwap) {
    goHome();
    // One hero at level 3 and three at level 1, so level decides the first place and quality the
    // order of the rest.
    for (const auto& [hero, level] : {std::pair{105, 1}, {106, 3}, {107, 1}, {108, 1}}) {
        DB::Hero().HeroUpgrade(hero, level);
    }
    give("mat=109_1");
    openTab("HeroesTab");
    // Finds a card by the hero's name and gives its position within the bench.
    const auto place = [this](const std::string& hero) {
        return player.until("Bench/text=" + hero)->getInParent<UIHeroObj>()->gameObject().localPosition();
    };
    EXPECT_LT(place("Scorch").x, place("Aurum").x);
    EXPECT_LT(place("Aurum").x, place("Bracken").x);
    EXPECT_LT(place("Bracken").x, place("Mallow").x);
    // The fifth card opens the second row: same x as the first, 360 lower.
    EXPECT_EQ(place("Vesper") - place("Scorch"), Vec3(0, -360, 0));

    player.tap("Bench/text=Aurum");
    player.tap("useBtn");
    player.tap("Lineup/UIHeroObj[0]");
    give("mat=108_77");
    // After the swap the remaining cards still answer to changes: the 77 new pieces show up at
    // once.
    EXPECT_EQ(playtest::textOf(*player.until("Bench/text=Mallow")->parent()->find("Progress")), "77/2");
}

TEST_F(HeroesAndShopTest, TheHeroWhoWaitsForAPlaceStandsOutDescribedAndMakesWayForTheOneItReplaces) {
    goHome();
    DB::Hero().HeroUpgrade(105, 1);
    openTab("HeroesTab");
    // The card itself is kept, not its name, since it will show a different hero by the end.
    const Handle<UIHeroObj> waiting = player.until("Bench/text=Bracken")->getInParent<UIHeroObj>();
    const GameObject& card = waiting->gameObject();
    const Vec3 place = card.localPosition();

    player.tap("Bench/text=Bracken");
    player.tap("useBtn");
    player.until("SwapHint");
    // The waiting card is moved to the stage and enlarged, while the hint asks which hero is to
    // leave.
    EXPECT_EQ(card.position(), player.until("SwapStage")->position());
    EXPECT_GT(card.localScale().x, 1);
    EXPECT_FALSE(read("SwapStage/Story").empty());
    EXPECT_FALSE(sees("Bench/FirstSlot"));

    player.tap("Lineup/UIHeroObj[0]");
    EXPECT_EQ(read("Lineup/UIHeroObj[0]"), "Bracken");
    // The card is not replaced: it now shows the hero who left the lineup, and goes back to its
    // old place and size.
    EXPECT_EQ(playtest::textOf(*card.find("Face/Name")), "Sir Rowan");
    EXPECT_EQ(card.localPosition(), place);
    EXPECT_EQ(card.localScale(), Vec3(1));
    EXPECT_FALSE(sees("SwapStage"));
    EXPECT_TRUE(sees("Slots/FirstSlot"));
}

TEST_F(HeroesAndShopTest, ASkillsCaptionOpensBetweenTheSkillsAndTheUpgradeWithinTheFiguresWidth) {
    goHome();
    give("mat=101_99|mat=1_9999");
    openTab("HeroesTab");
    player.tap("Lineup/UIHeroObj[0]");
    player.tap("lvUpBtn");
    player.until("UIHeroDes");
    player.wait(1);  // it has grown to its size
    const auto rectOf = [&](std::string_view name) { return RectTransform::of(*player.until(name))->screenRect(); };
    const Rect figures = rectOf("UIHeroDes/Attributes");
    const Rect upgrade = rectOf("UIHeroDes/upBtn");
    for (int skill = 0; skill < 6; ++skill) {
        SCOPED_TRACE(skill);
        const std::string item = fmt::format("SkillItem[{}]", skill);
        player.tap(item);
        player.wait(0.3);
        const Rect caption = rectOf("SkillBubble/Body");
        // y grows upwards, so the caption's top edge may reach no higher than the bottom of the
        // tapped skill, and its bottom edge no lower than the top of the upgrade button.
        EXPECT_LE(caption.max().y, rectOf(item).min().y);
        EXPECT_GE(caption.min().y, upgrade.max().y);
        // One unit of tolerance on either side for the edges of the figures.
        EXPECT_GE(caption.min().x, figures.min().x - 1);
        EXPECT_LE(caption.max().x, figures.max().x + 1);
    }
}

// Other screens put their buttons and titles right under the top bar, so the notice stays within the bar's band.
TEST_F(HeroesAndShopTest, AFinishedTaskIsAnnouncedOverTheTopBarAndClearOfTheButtonsOfHome) {
    content.write("Csv/TaskConfig.csv", "1,1,1,,False\n");
    content.write("Csv/TaskDesConfig.csv", "1,0,8,1,,5,100,mat=4_1\n");
    std::string unlocks = assets().read("Csv/UnLockConfig.csv");
    // The 18 is the length of the text searched for, line break included. The unlock then opens at
    // level 1 instead of 3. If the table no longer held this row, replace() would throw and the
    // test would fail here.
    unlocks.replace(unlocks.find("\n1,LevelOpen|>=|3,"), 18, "\n1,LevelOpen|>=|1,");
    content.write("Csv/UnLockConfig.csv", unlocks);
    goHome();
    DB::User().setMaxLv(2);
    // Called after the level is set, so that the tasks are worked out for a player at level 2.
    DB::Task().calTaskData();
    player.until("PassTip");
    // Brings the card upgrades to the 5 that the task asks for, which finishes it.
    DB::Task().addTaskSign(taskType::cardUpgrade, 5);
    player.until("UITaskPop/Banner");
    player.wait(0.5);  // the drop is over
    const auto rectOf = [&](std::string_view name) { return RectTransform::of(*player.until(name))->screenRect(); };
    const Rect banner = rectOf("UITaskPop/Banner");
    for (const char* clear : {"PassTip", "UITop/SettingsButton"}) {
        SCOPED_TRACE(clear);
        EXPECT_FALSE(banner.overlaps(rectOf(clear)));
    }
    // The banner may not reach below the lower edge of the counters, give or take half a unit.
    EXPECT_GE(banner.min().y, rectOf("UITop/Counters").min().y - 0.5f);
}

TEST_F(HeroesAndShopTest, ARebuildThatOvertakesAnotherLeavesEachHeroOnce) {
    goHome();
    openTab("HeroesTab");
    const Handle<UIHero> roster = player.until("UIHero")->get<UIHero>();
    // With the old cards gone, the count at the end takes in only what the two rebuilds made.
    for (const Handle<GameObject>& card : playtest::findAll("LockedCards/UIHeroObj")) card->destroyNow();

    // Loading now takes its time, so the second show() starts while the first is still waiting for
    // its cards.
    AssetManager::Instance().isAsync = true;
    roster->show();
    roster->show();
    player.wait(1);
    // One card for each of the five locked heroes. Had both rebuilds finished their work there
    // would be ten.
    EXPECT_EQ(playtest::findAll("LockedCards/UIHeroObj").size(), 5u);
}

TEST_F(HeroesAndShopTest, AChestRevealsCardsAndCoinsButNotItsExperience) {
    goHome();
    const ReduceList prizes = CommonTools::splitReduce("mat=101_5|mat=6_10|mat=1_250");
    give("mat=101_2");
    // The prizes are granted here, before the chest opens. The screen only reveals them.
    CommonTools::reduce(prizes, true);
    UIManager::Instance().ShowUI(kChestOpeningScreen, UIBoxOpeningArg{.linkId = 99, .reduce = prizes});
    // Three prizes went in, but the experience, material 6, is left out of the count.
    EXPECT_EQ(read("Dais/Left"), "2");

    player.tap("UIBoxOpening/Continue");
    // The bar starts from what was held before the chest, 2, and runs up to 2 + 5 = 7.
    EXPECT_EQ(read("Reveal/Progress"), "2/4");
    player.until("UIBoxOpening/Continue");
    EXPECT_EQ(read("Reveal/Progress"), "7/4");
    EXPECT_EQ(read("Reveal/Pieces"), "x5");

    player.tap("UIBoxOpening/Continue");
    EXPECT_EQ(read("Reveal/Item"), "250");
    player.tap("UIBoxOpening/Continue");
    EXPECT_EQ(read("UIBoxOpenEnding/Coins"), "250");
    // Still 7, so revealing the cards has not granted them a second time.
    EXPECT_EQ(DB::Mat().getMat(101)->count, 7);
}

TEST_F(HeroesAndShopTest, APreviewAfterAPurchaseIsFreeAndTheLastKeyCountsAsAKey) {
    goHome();
    // Shared with the listener, which holds its own reference and so stays valid even if it is
    // called after the test body has ended.
    const auto openings = std::make_shared<std::vector<std::string>>();
    analytics().onRecord.add([openings](const Json& record) {
        if (record.dump().find("Box_Open") != std::string::npos) openings->push_back(record.dump());
    });
    // Exactly one key: it is used up by the purchase, and the report must still call the opening
    // one by key.
    give("mat=21_1");
    UIManager::Instance().ShowUI("UI/UIBoxBuy/UIBoxBuy", 1);
    player.tap("UIBoxBuy/Buy");
    player.tap("Skip");
    player.tap("UIBoxOpenEnding/Continue");

    const Decimal gems = DB::Mat().getMat(4)->count;
    // Given a list of boxes instead of a number, the screen is only a preview. Its button says OK
    // and costs nothing.
    UIManager::Instance().ShowUI("UI/UIBoxBuy/UIBoxBuy", CommonTools::splitReduce("box=40002_1"));
    player.until("VideoNote");
    EXPECT_EQ(read("UIBoxBuy/Buy"), "OK");
    player.tap("UIBoxBuy/Buy");
    player.gone("UIBoxBuy");
    EXPECT_EQ(DB::Mat().getMat(4)->count, gems);
    // A single record: the purchase is reported and the preview is not.
    EXPECT_THAT(*openings, testing::ElementsAre(testing::HasSubstr("KeyOpen")));
}

TEST_F(HeroesAndShopTest, AnUpgradeAndAChestCountTowardTheirTasksAndAreReported) {
    // Two tasks, one for upgrading a hero and one for opening a chest.
    content.write("Csv/TaskConfig.csv", "1,1,1,,False\n2,1,2,,False\n");
    content.write("Csv/TaskDesConfig.csv", "1,0,8,1,,5,100,mat=4_1\n2,0,4,1,,5,100,mat=4_1\n");
    goHome();
    DB::User().setMaxLv(2);
    DB::Task().calTaskData();
    const auto events = std::make_shared<std::string>();
    analytics().onRecord.add([events](const Json& record) { *events += record.dump(); });
    give("mat=101_99|mat=1_9999|mat=21_1");
    openTab("HeroesTab");
    // The whole way by taps alone: open the hero, upgrade, close the result, then go to the shop
    // and buy a chest with the one key.
    for (const char* step :
         {"Lineup/UIHeroObj", "lvUpBtn", "upBtn", "UIHeroLevelUp/Continue", "ShopTab", "Wooden/Buy", "UIBoxBuy/Buy"}) {
        player.tap(step);
    }
    EXPECT_EQ(DB::Task().getTaskSign("cardUpgrade"), 1);
    EXPECT_EQ(DB::Task().getTaskSign("shopBox"), 1);
    // The records are appended as they come, so the pattern also checks the order: the hero page
    // before the upgrade, the store before the chest.
    EXPECT_THAT(*events, testing::ContainsRegex("\"Hero\".*Hero_LevelUp.*\"Store\".*Box_Open"));
}

TEST_F(HeroesAndShopTest, ALockedRowOfTheShopOffersItsFirstReward) {
    // Row 1 is locked and has three rewards, separated by #. Row 2 is open, so the shop has a cell
    // to show.
    content.write("Csv/ShopConfig.csv", "1,,,mat=4_-1,locked,,mat=1_5#mat=1_6#mat=1_7\n2,,,mat=4_-1,,,mat=1_2\n");
    // Added to the shipped rows, which stay as they are. The new one needs level 9, which the
    // player has not reached.
    content.write("Csv/CommonCDConfig.csv",
                  assets().read("Csv/CommonCDConfig.csv") + "99,locked,0,0,0,3,True,LevelOpen|>=|9,locked\n");
    goHome();
    openTab("ShopTab");
    ASSERT_FALSE(DB::CommonCD().getCommonCD("locked"));

    const Handle<shopObj> cell = player.until("Deals")->getInChildren<shopObj>();
    // The shop itself passes over the locked row, so the cell is given it directly. The label then
    // shows 5, the amount of the first of its three rewards.
    spawn(cell->init(GetConfig<ShopConfigTable>()->GetRowData(1)));
    EXPECT_EQ(cell->gameObject().find<Label>("Name")->text(), "5");
}

TEST_F(HeroesAndShopTest, AMissingPictureOfADealIsReportedOnceAndTheDealStaysOnSale) {
    content.write("Csv/ShopConfig.csv", "1,,,mat=4_-1,,Art/Items/lost.png,mat=1_3\n");
    goHome();
    openTab("ShopTab");
    // Three refreshes look for the same missing picture, yet each message below may appear once.
    for (int time = 0; time < 3; ++time) {
        GEM().OnEvent(GameEventEnum::UIShopRefresh);
        player.frames(1);
    }
    // The loader says what it could not find, and the shop which row wants it.
    EXPECT_THAT(errors.take(),
                testing::ElementsAre(testing::HasSubstr("Load name = Art/Items/lost.png"),
                                     testing::HasSubstr("row 1: there is no picture Art/Items/lost.png (no file "
                                                        "Art/Items/lost.svg)")));
    // The deal keeps its cell and amount although it has no picture.
    EXPECT_EQ(player.until("Deals")->getInChildren<shopObj>()->gameObject().find<Label>("Name")->text(), "3");
}

TEST_F(HeroesAndShopTest, TheShopSkipsALockedDealAndStopsUnlimitedOnesAtSix) {
    std::string rows = "1,,,mat=4_-1,locked,,mat=1_1\n";
    // The amount of each reward equals the number of its row, so the labels tell which rows are on
    // show.
    for (int id = 2; id <= 9; ++id) rows += fmt::format("{0},,,mat=4_-1,,,mat=1_{0}\n", id);
    content.write("Csv/ShopConfig.csv", rows + "10,,,mat=4_-1,shopEnergy,,mat=1_10\n");
    content.write("Csv/CommonCDConfig.csv",
                  assets().read("Csv/CommonCDConfig.csv") + "99,locked,0,0,0,1,True,LevelOpen|>=|9,locked\n");
    goHome();
    openTab("ShopTab");

    std::vector<std::string> amounts;
    for (const Handle<GameObject>& cell : player.until("Deals")->children()) {
        // Children without a Name label are not deals and are passed over.
        if (const auto name = cell->find<Label>("Name")) amounts.push_back(name->text());
    }
    // Row 1 is locked. Of the eight unlimited rows, 2 to 9, the first six are shown and 8 and 9
    // fall away. Row 10 names shopEnergy where those are blank, so the limit of six does not apply
    // to it.
    EXPECT_THAT(amounts, testing::ElementsAre("2", "3", "4", "5", "6", "7", "10"));
}

}  // namespace
}  // namespace game
