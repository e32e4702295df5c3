// The shared widgets, at home, with tables of their own where the numbers matter.
#include "boot/ui_manager.h"
#include "config/conditions.h"
#include "config/ids.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/home_test.h"
#include "ui/meta/home/level_map_scroll.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/new_pay_btn.h"
#include "ui/widgets/res_obj.h"
#include "ui/widgets/res_obj2.h"
#include "ui/widgets/un_lock.h"

namespace game {
namespace {

using testing::ElementsAre;

// Every table or prefab a test changes is written before goHome() runs, directly or through
// showStage(). Objects placed on the stage are then addressed by paths that begin with "Stage/".
class WidgetsTest : public HomeTest {
protected:
    // Goes home, and opens a screen that holds these objects.
    void showStage(const std::string& objects) {
        // The given objects are spliced in as children of an overlay screen, so the text may hold
        // several sibling objects but no root of its own.
        content.write("Test/Stage.prefab",
                      R"(<object name="Stage" from="UI/UICommon/OverlayScreen">)" + objects + "</object>");
        goHome();
        UIManager::Instance().ShowUI("Test/Stage");
    }

    // A button that gives a coin for each use of a feature with this "ShowTime,HideTime,Cd,Count,CanRe".
    Handle<newPayBtn> showFeature(const std::string& limits) {
        // The new row is appended to the stock table, so the other features keep their limits. The
        // limits fill the columns between the feature's name and the last two fields.
        content.write("Csv/CommonCDConfig.csv",
                      assets().read("Csv/CommonCDConfig.csv") + "99,test," + limits + ",,test\n");
        // "Open" is handed to the button as its showObj, which lets a test see whether the
        // feature's window is open without reading the button itself.
        showStage(R"(<object name="Open" size="10"/>
            <object name="Buy" from="UI/UICommon/newPayBtn" award="mat=1_1" feature="test" newPayBtn.showObj="Open"/>)");
        return player.until("Stage/Buy")->get<newPayBtn>();
    }

    // Returns the change in gold and not the holding, so a tap that is refused gives 0 whatever
    // earlier taps have earned. It expects the "Stage/Buy" button that showFeature() sets up.
    int coinsForATap() {
        const int before = held(MaterialId::Gold);
        player.tap("Stage/Buy");
        return held(MaterialId::Gold) - before;
    }
    // The jump is followed by 2.5 seconds of ordinary running, in which the widgets can notice the
    // new time before the test looks at them. The checks therefore fall slightly after the given
    // moment, not exactly on it.
    void pass(double seconds) {
        host.away(seconds);
        player.wait(2.5);
    }
    // Grants the listed items with the fly type, so that counters are fed by icons in flight.
    static void fly(std::string_view list) {
        CommonTools::reduce(CommonTools::splitReduce(list), true, "", "", {}, {}, reduceType::fly);
    }
};

// The limits mean no window, a cooldown of 60 seconds and two uses. The path is: first use,
// cooldown, second use, nothing left, then a new day with both uses back.
TEST_F(WidgetsTest, APayButtonCountsItsUsesCoolsDownAndComesBackTheNextDay) {
    const Handle<newPayBtn> button = showFeature("0,0,60,2,True");
    EXPECT_EQ(read("Buy/Uses"), "2");
    EXPECT_EQ(coinsForATap(), 1);
    EXPECT_EQ(read("Buy/Uses"), "1");
    EXPECT_EQ(read("Buy/Countdown"), "01:00");
    // No material means that the button isn't grey. While it cools down it keeps its normal look
    // although a tap gives nothing; it turns grey below, when both uses are spent.
    EXPECT_FALSE(button->BtnBg->material);
    EXPECT_EQ(coinsForATap(), 0);

    pass(60);
    EXPECT_FALSE(sees("Buy/Countdown"));
    EXPECT_EQ(coinsForATap(), 1);
    // Waiting out another 60 seconds rules out the cooldown as the reason for the refusal that
    // follows: what remains is the spent count, and the countdown shown now belongs to that.
    pass(60);
    EXPECT_TRUE(button->BtnBg->material);
    EXPECT_TRUE(sees("Buy/Countdown"));
    EXPECT_EQ(coinsForATap(), 0);

    // A full day of 86400 seconds crosses midnight whatever the time of day at which the test
    // started.
    pass(86400);
    EXPECT_EQ(read("Buy/Uses"), "2");
    EXPECT_FALSE(button->BtnBg->material);
    EXPECT_EQ(coinsForATap(), 1);
}

// The feature is shown for 100 seconds and hidden for 50, with no cooldown and three uses. A
// refused tap can therefore come only from the hidden part of the cycle, since the uses never run
// out here.
TEST_F(WidgetsTest, APayButtonTakesClicksOnlyInItsFeaturesWindowUnlessItIgnoresThat) {
    const Handle<newPayBtn> button = showFeature("100,50,0,3,False");
    EXPECT_TRUE(sees("Stage/Open"));
    EXPECT_EQ(coinsForATap(), 1);

    pass(100);
    EXPECT_FALSE(sees("Stage/Open"));
    EXPECT_TRUE(sees("Buy/Countdown"));
    EXPECT_EQ(coinsForATap(), 0);
    // The flag alone is a plain field, so show() is called to have the button take it into
    // account. The tap then pays although the window is still closed.
    button->ignoreAllThing = true;
    button->show();
    EXPECT_EQ(coinsForATap(), 1);

    // The 50 hidden seconds pass and the next window opens. Two taps have paid by now, yet the
    // button offers the full three uses again.
    pass(50);
    EXPECT_TRUE(sees("Stage/Open"));
    EXPECT_EQ(read("Buy/Uses"), "3");
}

TEST_F(WidgetsTest, APayButtonDrawsTheCostInForceAndFollowsTheHoldings) {
    showStage(R"(<object name="Buy" from="UI/UICommon/newPayBtn"/>)");
    const Handle<newPayBtn> button = player.until("Stage/Buy")->get<newPayBtn>();
    struct Case {
        const char *cost, *fallback, *text;
        bool grey;
    };
    // Costs in materials are negative amounts. A single advert reads "Free" while three read "3".
    // The 250000 coins can't be paid, so the second cost is drawn if there is one (two adverts,
    // "2"); without it the first cost stays, shortened to "250K", and the button goes grey.
    for (const Case& offer : {Case{"mat=1_0", "", "Free", false},
                              {"ad=1_1", "", "Free", false},
                              {"ad=1_3", "", "3", false},
                              {"pay=101_1", "", "$0.99", false},
                              {"mat=1_-250000", "ad=1_2", "2", false},
                              {"mat=1_-250000", "", "250K", true}}) {
        button->payStr = offer.cost;
        button->payStr2 = offer.fallback;
        button->show();
        EXPECT_EQ(read("Buy/Price"), offer.text) << offer.cost;
        EXPECT_EQ(button->BtnBg->material != nullptr, offer.grey) << offer.cost;
    }
    // There is no call of show() after this gift: the button has to follow the change in holdings
    // by itself and lose its grey.
    give("mat=1_250000");
    EXPECT_FALSE(button->BtnBg->material);
}

// Takes away first the clock object and then the timer behind it, and expects taps to be judged as
// before. "Cool" has two uses, so its refusals come from the cooldown and not from a spent count.
// "Window" has three, exactly enough for the three taps it gets.
TEST_F(WidgetsTest, APayButtonWithoutTheCountdownOfItsStateOrAClockToShowItStillDrawsThatState) {
    // One feature cools down after a use, the other is in its show window.
    content.write("Csv/CommonCDConfig.csv", assets().read("Csv/CommonCDConfig.csv") +
                                                "98,cool,0,0,60,2,True,,cool\n99,window,100,0,0,3,False,,window\n");
    showStage(R"(<object name="Open" size="10"/>
        <object name="Cool" from="UI/UICommon/newPayBtn" award="mat=1_1" feature="cool" pos="-250 0"/>
        <object name="Window" from="UI/UICommon/newPayBtn" award="mat=1_1" feature="window" pos="250 0"
                newPayBtn.showObj="Open"/>)");
    struct Case {
        const char *button, *timer;
        int coins;  // for a tap once its countdown is gone
    };
    // A timer is listed under the feature's name with a suffix for its state: "cool" plus "cd" for
    // the cooldown, "window" plus "showcd" for the open window.
    for (const Case& feature : {Case{"Cool", "coolcd", 0}, {"Window", "windowshowcd", 1}}) {
        const std::string name = std::string("Stage/") + feature.button;
        const Handle<newPayBtn> button = player.until(name)->get<newPayBtn>();
        const auto coinsForATap = [&] {
            const int before = held(MaterialId::Gold);
            player.tap(name);
            return held(MaterialId::Gold) - before;
        };
        // This tap puts "Cool" into its cooldown, which creates the timer that is erased further
        // down. For "Window" it merely spends one use.
        coinsForATap();
        // The button is left with no clock object while the timer still runs, so show() must cope
        // with a null cdObj. The old handle is kept to be put back.
        const Handle<GameObject> clock = std::exchange(button->cdObj, nullptr);
        button->show();
        EXPECT_EQ(coinsForATap(), feature.coins) << feature.button;

        button->cdObj = clock;
        // Now the clock is back but its timer is gone. The assertion makes sure that an entry was
        // really removed, as a wrong name would leave the case untested.
        ASSERT_TRUE(StaticData::Instance().timeList.erase(feature.timer)) << feature.button;
        button->show();
        EXPECT_FALSE(clock->activeSelf()) << feature.button;
        EXPECT_TRUE(sees("Stage/Open")) << feature.button;
        EXPECT_EQ(coinsForATap(), feature.coins) << feature.button;
    }
}

// Seven keys fly in on at most four icons. The counter reads 0 at take-off and then grows by 2, 2,
// 1 and 2 as the icons land, ending on the 7 that are held.
TEST_F(WidgetsTest, ACounterLagsBehindFlyingIconsAndEndsOnTheHolding) {
    showStage(R"(<object name="Keys" from="UI/UICommon/resObj" material="21" resObj.flyMaxNum="4"/>)");
    std::vector<int> shown;
    // The hook records each amount the counter reports, which gives the steps in between that a
    // single reading after the flight would miss.
    player.until("Keys")->get<resObj>()->updateAct = [&shown](Decimal amount) { shown.push_back(amount.toInt()); };
    fly("mat=21_7");
    EXPECT_EQ(read("Stage/Keys"), "0");
    player.wait(3);
    // The icon with the remainder is not the last to leave.
    EXPECT_THAT(shown, ElementsAre(2, 4, 5, 7));

    // A loss has no flight to wait for: 7 - 3 = 4 is on the counter straight away, without a wait
    // in between.
    fly("mat=21_-3");
    EXPECT_EQ(read("Stage/Keys"), "4");
}

TEST_F(WidgetsTest, ATimerChangeOnACounterThatHasNoSuchTimerStartsItAndShowsTheAmountBesideIt) {
    // Wooden keys, given a store of 30. Neither kind of key has a timer of its own.
    std::string materials = assets().read("Csv/MaterialConfig.csv");
    // The description makes the search unique to this row, and the 0 behind it becomes 30. Should
    // the stock text change, find() returns npos and replace() throws, so the test can't go on
    // with an unchanged table.
    const std::string wooden = "Opens a wooden chest in the shop.,,,0,";
    materials.replace(materials.find(wooden), wooden.size(), "Opens a wooden chest in the shop.,,,30,");
    content.write("Csv/MaterialConfig.csv", materials);
    showStage(R"(<object name="Wooden" from="UI/UICommon/resObj" material="21" pos="-300 0">
                   <resObj imgText="Text" bgText="Refill"/><object name="Refill" from="UI/Kit/Text"/>
                 </object>
                 <object name="Silver" from="UI/UICommon/resObj" material="22" pos="300 0">
                   <resObj imgText="Text" bgText="Refill"/><object name="Refill" from="UI/Kit/Text"/>
                 </object>)");
    struct Case {
        const char *counter, *change, *amount, *countdown;
    };
    // The amounts in these changes are seconds: 480 is shown as 08:00 and 600 as 10:00. The first
    // kind shows the number held beside the countdown, the second shows ∞ in its place.
    for (const Case& timer :
         {Case{"Wooden", "matcd=21_480", "0", "08:00"}, {"Silver", "matlimit=22_600", "∞", "10:00"}}) {
        const std::string counter = std::string("Stage/") + timer.counter;
        // Both preconditions matter: the material has no timer yet, and the text is still hidden.
        // Only then do the checks after the event prove that the event itself started the
        // countdown.
        ASSERT_FALSE(DB::Mat().getMat(player.until(counter)->get<resObj>()->materialId.front())->timeDes);
        EXPECT_FALSE(sees(counter + "/Text")) << timer.change;

        // The change is sent straight to the listeners, without a grant of items before it.
        GEM().OnEvent(GameEventEnum::ResUpdate, CommonTools::splitReduce(timer.change));
        EXPECT_EQ(read(counter + "/Text"), timer.amount) << timer.change;
        EXPECT_EQ(read(counter + "/Refill"), timer.countdown) << timer.change;
    }
}

TEST_F(WidgetsTest, AnIconNamesOnlyWhatHasAMaterialRowAndAQualityCardWithNoCandidatesListsNone) {
    showStage(R"(<object name="Icon" from="UI/UICommon/awardObj" awardObj.nameText="Name" awardObj.textDes="About">
                   <object name="Name" from="UI/Kit/Text"/><object name="About" from="UI/Kit/Text"/>
                 </object>)");
    const Handle<awardObj> icon = player.until("Stage/Icon")->get<awardObj>();
    struct Case {
        const char* entry;
        bool named;
    };
    // A card bag and a chest whose ids are materials too, and a chest whose id is none.
    for (const Case& entry :
         {Case{"mat=1_5", true}, {"card=31_1", true}, {"box=40002_2", true}, {"box=1001_2", false}}) {
        icon->init(CommonTools::splitReduce(entry.entry).front());
        EXPECT_EQ(read("Icon/Name").empty(), !entry.named) << entry.entry;
        EXPECT_EQ(read("Icon/About").empty(), !entry.named) << entry.entry;
    }

    // With the table emptied, material 32 has no list of heroes to offer. The description must
    // still open on a tap, with nothing under "Candidates".
    StaticData::Instance().canSelectHero.clear();
    icon->init(CommonTools::splitReduce("mat=32_1").front());
    player.tap("Stage/Icon");
    EXPECT_TRUE(player.until("UIBoxDes/Candidates")->children().empty());
}

// Opens the same description with nine heroes and then with two, and compares the heights. The
// second opening shows that the height is worked out again and not kept from the longer list.
TEST_F(WidgetsTest, TheCandidatesPanelGrowsToHoldEveryRowAndShrinksForAShortList) {
    showStage(R"(<object name="Icon" from="UI/UICommon/awardObj"/>)");
    const auto panelHeight = [&] { return RectTransform::of(*player.until("UIBoxDes/Panel"))->size().y; };
    const auto open = [&](int heroes) {
        ReduceList candidates;
        for (int hero = 101; hero < 101 + heroes; ++hero)
            candidates.push_back(CommonTools::splitReduce(fmt::format("mat={}_1", hero)).front());
        StaticData::Instance().canSelectHero.clear();
        // The key 32 is the material that the icon is given next, so a tap on it lists exactly
        // these heroes.
        StaticData::Instance().canSelectHero[32] = candidates;
        player.until("Stage/Icon")->get<awardObj>()->init(CommonTools::splitReduce("mat=32_1").front());
        player.tap("Stage/Icon");
        player.until("UIBoxDes/Candidates/candidateObj");
        // The height is read after a further half second, not in the frame in which the first
        // candidate appears.
        player.wait(0.5);
    };

    open(9);
    const float tall = panelHeight();
    const Rect panel = RectTransform::of(*player.until("UIBoxDes/Panel"))->screenRect();
    // Index 8 is the ninth and last candidate, hero 109. Its name has to lie within the panel's
    // upper and lower edges, which a panel of fixed height would not ensure.
    const Rect last = RectTransform::of(*player.until("UIBoxDes/Candidates/candidateObj[8]/Name"))->screenRect();
    EXPECT_GE(last.min().y, panel.min().y);
    EXPECT_LE(last.max().y, panel.max().y);
    EXPECT_EQ(read("UIBoxDes/Candidates/candidateObj[8]/Name"), "Vesper");
    // The first panel has to be gone before the next opening, or the lookups by path could find
    // the old one and measure it again.
    player.tap("UIBoxDes/Close");
    player.gone("UIBoxDes");

    open(2);
    EXPECT_LT(panelHeight(), tall - 400);
}

TEST_F(WidgetsTest, ABattleCounterAddsUpUnevenSharesAndIsDeafOnceDisabled) {
    showStage(R"(<object name="Loot" from="UI/UICommon/resObj2" resObj2.flyEveryMaxNum="4"/>)");
    const Handle<resObj2> counter = player.until("Loot")->get<resObj2>();
    counter->init();
    int landings = 0;
    // Ten coins on at most four icons can't be shared evenly. The callback is expected once for
    // the whole flight, not once for each icon.
    counter->createFly(MaterialId::Gold, 10, Vec3(0), [&landings] { ++landings; });
    player.wait(3);
    EXPECT_EQ(landings, 1);
    // 10 + 14990 makes exactly 15000. A share lost in rounding would show in the total that is
    // checked at the end.
    GEM().OnEvent(GameEventEnum::GameResUpdate, MaterialId::Gold, Decimal(14990));
    player.wait(1);
    EXPECT_EQ(read("Loot/Number") + read("Loot/Unit"), "15K");

    // Disabling ends the counter's hearing of events, and enabling it again doesn't bring it back.
    // One more coin therefore leaves the total at 15000 and not 15001.
    counter->gameObject().setActive(false);
    counter->gameObject().setActive(true);
    GEM().OnEvent(GameEventEnum::GameResUpdate, MaterialId::Gold, Decimal(1));
    EXPECT_EQ(counter->total, 15000);
}

TEST_F(WidgetsTest, ALevelBarClimbsOnlyOnExperienceThatIsHeldAndStopsAtTheTop) {
    content.write("Csv/PlayerExpConfig.csv", "1,100,mat=1_1\n2,120,mat=1_1\n3,50,mat=1_1\n4,10,mat=1_1\n");
    goHome();
    // Level 1 costs 100 and level 2 costs 120, so 250 leads to level 3 with 250 - 100 - 120 = 30
    // left over.
    give("mat=5_250");
    EXPECT_EQ(DB::User().PlayerLv(), 3);
    EXPECT_EQ(held(MaterialId::PlayerExp), 30);

    // Reloaded during the flight, the counter counts these twice.
    fly("mat=5_15");
    // The holding is already 30 + 15 = 45, and the icons add their 15 again on landing. The
    // counter thus gets to 60, past the 50 that level 3 asks, but the 45 really held are not
    // enough to climb.
    player.until("PlayerLevel")->getInChildren<resObj>()->checkCount();
    player.wait(3);
    EXPECT_EQ(DB::User().PlayerLv(), 3);

    // 45 + 500 - 50 leaves 495 at level 4. That is far above the 10 in its row, but there is no
    // fifth row to climb to, so the experience stays.
    give("mat=5_500");
    EXPECT_EQ(DB::User().PlayerLv(), 4);
    EXPECT_EQ(held(MaterialId::PlayerExp), 495);
}

TEST_F(WidgetsTest, AChapterChestTappedOnAPageThatSlidesAwayLeavesInputOnAndStaysShut) {
    content.write("Csv/MainBoxConfig.csv", "1,1,0,mat=21_1\n");
    goHome();
    const Handle<Button> chest = player.until("boxBtn")->get<Button>();
    player.tap("ShopTab");
    // The handler is called directly, as the chest's page is already sliding away when the click
    // arrives. The assertion below confirms that the click did switch input off.
    chest->onClick();
    ASSERT_FALSE(EventSystem::inputEnabled());
    player.wait(2);

    // These taps work only if input has come back on. The award screen and the single key then
    // show that the earlier click did not use up the chest.
    player.tap("BattleTab");
    player.tap("boxBtn");
    player.until("UIAward", 3);
    EXPECT_EQ(held(21), 1);
}

TEST_F(WidgetsTest, AMapShownAgainWhileOpenListsEachChapterOnce) {
    goHome();
    // The second ShowUI() finds the map still open. A list that is filled again without being
    // emptied would hold twice the number of chapters.
    for (int showing = 0; showing < 2; ++showing) {
        UIManager::Instance().ShowUI("UI/UILevelMap/UILevelMap");
        player.wait(0.5);
    }
    EXPECT_EQ(player.until("UILevelMap")->getInChildren<levelMapScroll>()->list->ItemCount(), DB::User().LevelMaxId());
}

TEST_F(WidgetsTest, AnUnlockMarkerShowsOnceItsConditionHoldsAndIsAnnouncedOnce) {
    // Row 9 has a condition that can't be read.
    content.write("Csv/UnLockConfig.csv", assets().read("Csv/UnLockConfig.csv") +
                                              "9,LevelOpen,False,True,Nothing,Art/Features/tasks.png,1,1\n");
    showStage(R"(<object name="Tasks" size="10"><unLock unLockInfoId="8"/></object>
                 <object name="Free" size="10"><unLock/></object>
                 <object name="Unreadable" size="10"><unLock unLockInfoId="9"/></object>)");
    const Handle<GameObject> stage = player.until("Stage");
    // Looks the marker up through the stage and reads its own active flag, so hidden markers can
    // be asked about too.
    const auto shown = [&](const char* marker) { return stage->find(marker)->activeSelf(); };
    const auto progress = [](std::string type, int value) {
        const unLockArgs reached{.type = std::move(type), .sendNum = value};
        GEM().OnEvent(GameEventEnum::UnLockEvent, reached);
    };
    // Row 8 must still be locked, and the number of queued announcements is noted so that the end
    // of the test can count what was added.
    const std::size_t waiting = DB::User().lockList.size();
    ASSERT_FALSE(DB::User().UnLockId.Contains(8));

    // Progress of another kind leaves row 8 locked. A marker without a row and one whose condition
    // can't be read are both shown.
    progress("Mat", 5);
    EXPECT_FALSE(shown("Tasks"));
    EXPECT_TRUE(shown("Free"));
    EXPECT_TRUE(shown("Unreadable"));
    progress("LevelOpen", 1);
    EXPECT_FALSE(shown("Tasks"));

    // The condition is met at 2, and the same event is sent twice: the second must not queue
    // another announcement.
    for (int again = 0; again < 2; ++again) progress("LevelOpen", 2);
    EXPECT_TRUE(shown("Tasks"));
    EXPECT_TRUE(DB::User().UnLockId.Contains(8));
    EXPECT_EQ(DB::User().lockList.size(), waiting + 1);
}

// The three places ask for 0, 1000000 and 2000000 coins. After gifts of 1500000 and then 1000000
// the marker moves on by one place each time.
TEST_F(WidgetsTest, AnUnlockMarkerStandsAtThePlaceOfTheLastStepReachedInARow) {
    showStage(R"(<object name="First" pos="-200 0"/><object name="Second" pos="0 0"/><object name="Third" pos="200 0"/>
        <object name="Marker" size="10">
          <unLock>
            <tranPos conditionStr="Mat" id="1" count="0" posTran="First"/>
            <tranPos conditionStr="Mat" id="1" count="1000000" posTran="Second"/>
            <tranPos conditionStr="Mat" id="1" count="2000000" posTran="Third"/>
          </unLock>
        </object>)");
    const Handle<GameObject> stage = player.until("Stage");
    const auto standsAt = [&](const char* place) {
        return nearlyEqual(stage->find("Marker")->position(), stage->find(place)->position());
    };
    // The first placement is asked for by an event; the later ones follow from the gifts alone.
    GEM().OnEvent(GameEventEnum::UnLockPosEvent);
    EXPECT_TRUE(standsAt("First"));

    // Every change of the holdings places it again.
    give("mat=1_1500000");
    EXPECT_TRUE(standsAt("Second"));
    give("mat=1_1000000");
    EXPECT_TRUE(standsAt("Third"));
}

}  // namespace
}  // namespace game
