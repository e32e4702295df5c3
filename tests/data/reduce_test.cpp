/*
 * Checks how a text list of costs and rewards is read, weighed and applied to the player's
 * holdings. The parsing test needs no game; the others run on the real save, mostly through buy(),
 * which hands the cost to reduce with a callback that applies the reward and notes the callbacks
 * in outcomes. Material costs are settled within the call, while the shell settles a video or a
 * purchase some frames later, so those tests run frames before they look. Several relaunch before
 * the final counts, to show that these were saved.
 */
#include "config/conditions.h"
#include "core/event_bus.h"
#include "data/player_data_test.h"
#include "engine/ui/button.h"
#include "ui/widgets/new_pay_btn.h"

namespace game {
namespace {

using CommonTools::reduce;
using CommonTools::splitReduce;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ReduceGrammarTest, EntriesAreReadTokenByToken) {
    // The odd rows fix what the reader lets through: in mat=4_1_2 the last number wins and gives
    // 2, in mat=1_+3=9 the part after the second equals sign leaves the 3 alone, and in
    // mat=6_1.5:20 the number after the colon becomes wish.
    const std::pair<const char*, reduceArg> cases[] = {
        {"mat=4_-50", {.kind = "mat", .id = 4, .count = -50}},
        {"Mat=5", {.kind = "Mat", .id = 5}},
        {"mat=1_+3=9", {.kind = "mat", .id = 1, .count = 3}},
        {"mat=6_1.5:20", {.kind = "mat", .id = 6, .wish = 20, .count = 1.5_dec}},
        {"mat=4_1_2", {.kind = "mat", .id = 4, .count = 2}},
        {"mat=4_3~5@note_x@", {.kind = "mat", .id = 4, .count = 3}},
    };
    for (const auto& [text, entry] : cases) EXPECT_THAT(splitReduce(text), ElementsAre(entry)) << text;
    EXPECT_THAT(splitReduce(""), IsEmpty());
    // An empty text is an empty list, yet a bar with no entry behind it is an error, as is a
    // doubled underscore.
    for (const char* malformed : {"mat", "mat=4~3", "mat=1_1|", "mat=1_1.-5", "mat=1__5", "mat=1_1:2.5"}) {
        EXPECT_THROW(splitReduce(malformed), Error) << malformed;
    }

    const guideDialogArgs trigger = CommonTools::splitAppear("mat101|>=|1_levelopen|<|3");
    EXPECT_THAT(trigger.type, ElementsAre("mat101", "levelopen"));
    EXPECT_THAT(trigger.symbol, ElementsAre(">=", "<"));
    EXPECT_THAT(trigger.sendNum, ElementsAre(1, 3));
    EXPECT_THROW(CommonTools::splitAppear("mat101|1"), Error);
}

class ReduceTest : public PlayerDataTest {
protected:
    // As a pay button does: the cost first, and the reward once that is met.
    reduceResultArg buy(const char* cost, const char* reward) {
        // The reward is captured as a bare pointer and may be read frames after buy() has
        // returned, so callers must pass text that lives that long, as string literals do.
        const auto grant = [this, reward] {
            outcomes.push_back("granted");
            apply(reward);
        };
        // The result tells just what is settled within the call: for a video or a purchase
        // isEnough is false here even when the grant follows later.
        return reduce(splitReduce(cost), true, "BuyItem", "shop", grant, [this] { outcomes.push_back("refused"); });
    }

    std::vector<std::string> outcomes;
};

TEST_F(ReduceTest, AListIsPaidWholeOrNotAtAll) {
    const std::string before = stored("MaterialDB.contents");
    // With false the list is weighed but not paid. The player holds 200 of material 1 and 30 of
    // material 4, so des reads true for -200 and false for -31.
    const reduceResultArg check = reduce(splitReduce("mat=1_-200|mat=4_-31"), false);
    EXPECT_FALSE(check.isEnough);
    EXPECT_THAT(check.des, ElementsAre(true, false));
    EXPECT_THAT(popUps(), IsEmpty());

    buy("mat=1_-200|mat=4_-31", "mat=5_1");
    // Each is affordable alone, but the two rows share one holding.
    buy("mat=1_-150|mat=2_-150", "mat=5_1");
    buy("mat=3_-21", "mat=5_1");
    // The unknown id 999 must be found before the first entry is applied, or the 5 would show in
    // the stored text compared below.
    EXPECT_THROW(apply("mat=1_5|mat=999_1"), Error);
    EXPECT_THAT(outcomes, ElementsAre("refused", "refused", "refused"));
    EXPECT_THAT(popUps(), ElementsAre("tipText_05", "tipText_noEnergy"));
    EXPECT_EQ(stored("MaterialDB.contents"), before);

    // Material 2 is paid into material 1, so 200 - 200 + 7 leaves 7. Twice 4 ends at 5 and 20 + 99
    // at 30, since a holding stops at its cap.
    EXPECT_TRUE(buy("mat=1_-200|mat=4_-30", "mat=2_7|mat=21_4|mat=21_4|mat=3_99").isEnough);
    relaunch();
    EXPECT_EQ(std::tuple(held(1), held(4), held(21), held(3)), std::tuple(7, 0, 5, 30));
}

TEST_F(ReduceTest, TheCallbackRunsBeforeTheDisplaysHear) {
    const auto note = [this](const char* what) { outcomes.push_back(what); };
    GEM().AddEvent(GameEventEnum::ResUpdate, Action<const ReduceList&>([&](const ReduceList&) { note("update"); }));
    GEM().AddEvent(GameEventEnum::ResFly,
                   Action<const std::vector<Vec3>&, const ReduceList&>([&](const auto&, const auto&) { note("fly"); }));
    GEM().AddEvent(GameEventEnum::UnLockPosEvent, Action<>([&] { note("markers"); }));

    // The mode picks the display event: fly sends ResFly, update sends ResUpdate and none sends
    // neither. UnLockPosEvent follows in all three.
    for (const reduceType mode : {reduceType::fly, reduceType::none, reduceType::update}) {
        reduce(
            splitReduce("mat=1_1"), true, "", "", [&] { note("act"); }, {}, mode);
    }
    EXPECT_THAT(outcomes, ElementsAre("act", "fly", "markers", "act", "markers", "act", "update", "markers"));
}

TEST_F(ReduceTest, TimersAreExtendedOrRestarted) {
    pass(kHour);
    apply("MatLimit=3_600|matcd=3_60|matlimit=3_100.9");
    const auto energy = DB::Mat().getMat("hp");
    // The two limits add up whatever the letter case of their kind: 600 + 100.9 gives 700, with
    // the fraction dropped.
    EXPECT_EQ(energy->timerEnd(kUnlimitedTimer), now() + 700);
    EXPECT_EQ(energy->timer(kRegenerationTimer).timeCD, 60);
    EXPECT_EQ(energy->count, 20);

    // rePlay starts the timer anew, so the end is now + 5 and not now + 705.
    reduce({{.kind = "matlimit", .id = 3, .rePlay = true, .count = 5}}, true);
    EXPECT_EQ(energy->timerEnd(kUnlimitedTimer), now() + 5);

    ReduceList difference;
    // The text describes the wanted result and the list receives the difference: 20 * 1.99 is
    // 39.8, less the 20 held is 19.8, cut to 19.
    CommonTools::resultReduce(difference, 3, "MAT*1.99_matlimit+3600", 1.5f);
    EXPECT_THAT(difference, ElementsAre(reduceArg{.kind = "mat", .id = 3, .count = 19, .initV = 1.5f},
                                        reduceArg{.kind = "matlimit", .id = 3, .count = 3600, .initV = 1.5f}));
    EXPECT_THROW(CommonTools::resultReduce(difference, 3, "100", 1), Error);
}

TEST_F(ReduceTest, PlainMaterialEntriesCountForTasksByTheirOwnIdAndAmount) {
    // A counter's key is the type's name followed by the parameter in the fifth column of the task
    // row: row 4 has type 2 and parameter 3, hence getCurrency3. The relaunch must come after the
    // tables are written.
    content.write("Csv/TaskTypeConfig.csv", "1,getCard,,,\n2,getCurrency,,,\n3,spendCurrency,,,\n");
    content.write("Csv/TaskDesConfig.csv",
                  "1,0,1,0,,1000,10,\n2,0,2,0,1,1000,10,\n3,0,3,0,1,1000,10,\n4,0,2,0,3,1000,10,\n"
                  "5,0,3,0,4,1000,10,\n");
    content.write("Csv/TaskConfig.csv", "1,1,1,,False\n2,1,2,,False\n3,1,3,,False\n4,1,4,,False\n5,1,5,,False\n");
    relaunch();
    DB::User().setMaxLv(2);
    TaskDB& tasks = DB::Task();
    tasks.calTaskData();
    const auto signs = [&tasks] {
        std::vector<int> counts;
        for (const char* key : {"getCard", "getCurrency1", "spendCurrency1", "getCurrency3", "spendCurrency4"}) {
            counts.push_back(tasks.getTaskSign(key));
        }
        return counts;
    };

    // Energy's timers are no gain of energy, the old coin counts under its own id though it adds to gold, and the
    // energy beyond the cap still counts.
    apply("mat=1_100|mat=1_-50|Mat=4_-5|mat=101_3|matcd=3_600|matlimit=3_60|mat=3_40|mat=2_5");
    EXPECT_EQ(held(3), 30);
    EXPECT_THAT(signs(), ElementsAre(3, 100, 50, 40, 5));

    // Neither a refused cost nor a list behind a video counts.
    apply("mat=4_-500");
    host->shell().video = Shell::Video::Watched;
    EXPECT_FALSE(buy("ad=1_1|mat=1_7", "mat=1_1").isEnough);
    frames(5);
    EXPECT_THAT(outcomes, ElementsAre("granted"));
    EXPECT_THAT(signs(), ElementsAre(3, 101, 50, 40, 5));
}

TEST_F(ReduceTest, OnlyAWatchedVideoGrants) {
    EXPECT_TRUE(reduce(splitReduce("ad=1_1"), false).isEnough);
    for (const auto video : {Shell::Video::ClosedEarly, Shell::Video::NoneLoaded, Shell::Video::Watched}) {
        host->shell().video = video;
        // The diamonds beside the video are never given: such a list is only a gate.
        EXPECT_FALSE(buy("ad=1_0|mat=4_5", "mat=1_50").isEnough);
        frames(5);
    }
    EXPECT_THAT(outcomes, ElementsAre("refused", "refused", "granted"));
    EXPECT_EQ(std::tuple(held(1), held(4), DB::Task().TaskAdBox()), std::tuple(250, 30, 1));
}

TEST_F(ReduceTest, OnlyACompletedPurchaseGrants) {
    for (const auto purchase : {Shell::Purchase::Failed, Shell::Purchase::Cancelled, Shell::Purchase::Bought}) {
        host->shell().purchase = purchase;
        EXPECT_FALSE(buy("pay=7_1", "mat=4_500").isEnough);
        EXPECT_EQ(held(4), 30);
        frames(5);
    }
    EXPECT_THAT(outcomes, ElementsAre("refused", "refused", "granted"));
    EXPECT_EQ(timesSent("Shoping_Commodity_Paid"), 1);

    // A fault anywhere in the list is found before the store is asked for money.
    EXPECT_THROW(buy("pay=7_1|mat=999_1", "mat=4_500"), Error);
    // The shell is still set to Bought, so a purchase begun by the faulty list would come through
    // in these frames and lift the 530 further.
    frames(5);
    relaunch();
    EXPECT_EQ(held(4), 530);
}

TEST_F(ReduceTest, AnAnswerTheShellRepeatsOrGarblesGrantsNoMore) {
    host->shell().video = Shell::Video::Unanswered;
    host->shell().purchase = Shell::Purchase::Unanswered;
    const auto shellSays = [this](const char* object, const char* method, const char* text) {
        bridge().post(object, method, text);
        frames(1);
    };

    buy("ad=1_0", "mat=1_50");
    shellSays("awSdk", "JavaCallShowAdSucc", "succ");
    shellSays("awSdk", "JavaCallShowAdSucc", "succ");

    buy("pay=7_1", "mat=4_500");
    // Answers for another product, or that name none, leave the purchase waiting.
    shellSays("GoogleIAP", "ProductBuyComplete", "coins_8|order0");
    shellSays("GoogleIAP", "ProductBuyComplete", "|order1");
    EXPECT_THAT(errors.take(), testing::SizeIs(1));
    EXPECT_THAT(outcomes, ElementsAre("granted"));
    // The text before the bar must match the product asked for. The repeated order and the late
    // cancel then find no purchase waiting, so neither a grant nor a refusal is added.
    shellSays("GoogleIAP", "ProductBuyComplete", "gems_7|order2");
    shellSays("GoogleIAP", "ProductBuyComplete", "gems_7|order2");
    shellSays("GoogleIAP", "ProductBuyCancled", "gems_7");

    EXPECT_THAT(outcomes, ElementsAre("granted", "granted"));
    EXPECT_EQ(timesSent("Shoping_Commodity_Paid"), 1);
    relaunch();
    EXPECT_EQ(std::pair(held(1), held(4)), std::pair(Decimal(250), Decimal(530)));
}

TEST_F(ReduceTest, APurchaseIsGrantedEvenWhenItsButtonIsGoneByThen) {
    host->shell().purchase = Shell::Purchase::Bought;
    const Handle<GameObject> object = GameObject::createDormant("Offer");
    const Handle<newPayBtn> offer = object->add<newPayBtn>();
    offer->btn = object->add<Button>();
    offer->payStr = "pay=7_1";
    offer->awardStr = "mat=4_500";
    object->wake();
    offer->btn->onClick();
    // The button goes while the purchase is still under way, so the grant must not depend on it.
    object->destroyNow();
    EXPECT_EQ(held(4), 30);
    frames(5);
    relaunch();
    EXPECT_EQ(held(4), 530);
}

TEST_F(ReduceTest, StartingAndVersionGrantsAreGivenOnce) {
    // Spending the starting 30 first makes a second starting grant visible: it would show at the
    // relaunch under the same version.
    apply("mat=4_-30");
    for (const auto& [version, diamonds] : {std::pair{"1.0", 0}, {"1.2.3", 20}, {"1.2.3", 20}, {"1.2.4", 20}}) {
        appVersion = version;
        relaunch();
        EXPECT_EQ(held(4), diamonds) << version;
    }
    EXPECT_FALSE(DB::Mat().getMat("key1", true));
    EXPECT_EQ(DB::Mat().getMat("oldCoin")->count, 200);
    EXPECT_EQ(DB::Mat().getMat("unheard of")->id, 1'000'000'000);
}

}  // namespace
}  // namespace game
