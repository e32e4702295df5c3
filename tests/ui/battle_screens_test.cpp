// The rules of the battle's screens that the play scripts cannot set up.
#include "boot/asset_manager.h"
#include "boot/ui_manager.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/center/prefs_operator.h"
#include "data/db.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/text/world_label.h"
#include "engine/ui/rect_transform.h"
#include "playtest/bot.h"
#include "support/arena.h"
#include "support/engine_test.h"
#include "ui/battle/field_labels.h"
#include "ui/battle/select_box_rouge.h"
#include "ui/battle/ui_fail.h"
#include "ui/battle/ui_skill.h"
#include "ui/widgets/skill_add.h"

namespace game {
namespace {

using playtest::find;
using playtest::findAll;
using testing::ElementsAre;
using testing::HasSubstr;
using enum GameEventEnum;

// Bases are built in this order and destroyed in reverse, so the error watch outlives the arena.
// It starts to listen only in the constructor's body, when the arena is complete.
class BattleScreens : private ErrorWatch, public Arena, public testing::Test {
protected:
    BattleScreens() : Arena(1, Screens::Real) { listen(); }

    // Casts away the const of a row in the loaded table, so a test can set its own numbers for
    // whatever reads the row later. The key must exist, since the result is dereferenced at once.
    template <class Record>
    static Record& edit(int key) {
        return const_cast<Record&>(*GetConfig<RowTable<Record>>()->GetRowData(key));
    }
    // For a part that is present and has a text; use sees() to ask whether something is there at
    // all.
    static std::string text(std::string_view name) { return playtest::textOf(*find(name)).value(); }
    static bool sees(std::string_view name) { return bool(find(name)); }
    // The width of the fill over the width of the whole bar, so 0 is empty and 1 is full.
    static float experienceShare() {
        const auto bar = find("Experience");
        return bar->find<RectTransform>("Fill")->size().x / bar->get<RectTransform>()->size().x;
    }
    void takeCard() {
        seconds(1.1);
        player.tap("Card0");
    }

    // Such as "[2] > 3 > 4 .. 8", from left to right; the current round is in brackets.
    static std::string strip() {
        // The map sorts the icons by x, whatever order findAll() gives them in. Two icons in one
        // place would have their texts joined, which spoils the line and fails the comparison.
        std::map<float, std::string> byPlace;
        for (const Handle<GameObject>& icon : findAll("waringObjNew")) {
            const auto has = [&](const char* part) { return icon->find(part)->activeSelf(); };
            const std::string number = playtest::textOf(*icon).value();
            byPlace[icon->localPosition().x] += (has("Current") ? "[" + number + "]" : number) +
                                                (has("Next") ? " > " : "") + (has("Dots") ? " .. " : "");
        }
        std::string line;
        for (const auto& [x, entry] : byPlace) line += entry;
        return line;
    }

    playtest::Player player{engine()};
};

TEST_F(BattleScreens, TheWallHealsToItsMaximumAndNeverShowsLessThanNothing) {
    begin();
    // Each step works on the result of the one before. 500 - 20 is 480; 50 more stops at the
    // maximum of 500; 300 less is 200. Raising the maximum by 101 also heals 101, giving 301 of
    // 601. Half of 601 is 300.5 and shows as 300, and the last hit goes below zero.
    const std::tuple<Action<>, const char*> steps[] = {
        {[] { GEM().OnEvent(UiGameTotalHp, -20); }, "480/500"},
        {[] { GEM().OnEvent(UiGameTotalHp, 50); }, "500/500"},
        {[] { GEM().OnEvent(UiGameTotalHp, -300); }, "200/500"},
        {[] { GEM().OnEvent(UiGameMaxHp, 101); }, "301/601"},
        {[] { GEM().OnEvent(UiGameHpPercent, 0.5f); }, "300/601"},
        {[] { GEM().OnEvent(UiGameTotalHp, -312); }, "0/601"},
    };
    for (const auto& [step, shown] : steps) {
        step();
        EXPECT_EQ(text("TownHp"), shown);
    }
    // Only the label stops at 0. The stored value goes on to 300 - 312 = -12.
    EXPECT_EQ(StaticData::Instance().currentTownHp, -12);

    // The first battle ever has no revive.
    player.until("Defeat");
    EXPECT_FALSE(sees("UIFail"));
}

TEST_F(BattleScreens, TwoFatalHitsAreOneFallAndALevelUpWaitsForTheRevive) {
    // Marks an earlier battle as left, because the first battle ever offers no revive and UIFail
    // would not come.
    PrefsOperator::SetInt(GameController::kLeftABattleKey, 1);
    begin();
    GEM().OnEvent(UiGameTotalHp, -500);
    GEM().OnEvent(UiGameTotalHp, -500);
    // Sent after the fall, so the level is earned while the wall is already down.
    GEM().OnEvent(LevelExperience, 60);
    player.until("UIFail");
    // The second hit must not bring on the settlement, and the pick of the new level must not open
    // over the revive screen.
    EXPECT_FALSE(sees("UISettlement") || sees("UIRouge"));

    player.tap("coinBtn");
    // The level that was earned during the fall gets its pick once the player is back.
    player.until("UIRouge", 1);
    EXPECT_EQ(PrefsOperator::GetInt(UIFail::kRevivedKey), 0);
}

TEST_F(BattleScreens, ExperienceRoundsItsBonusUpAndCarriesItsSurplusOver) {
    // Small round costs make the sums below easy to follow. They are set before the battle begins.
    edit<PlayLevelConfig>(1).Experience = 10;
    edit<PlayLevelConfig>(2).Experience = 20;
    edit<PlayLevelConfig>(3).Experience = 40;
    begin();
    battle().ememyExpPercent = 0.5f;
    // 3 with a bonus of one half is 4.5, rounded up to 5, which is half of the 10 the first level
    // costs.
    GEM().OnEvent(LevelExperience, 3);
    EXPECT_FLOAT_EQ(experienceShare(), 0.5f);

    // 35 in all: two picks, one straight after the other, but not while a piece is held.
    StaticData::Instance().gridHeroClick = true;
    // 20 with the bonus is 30, on top of the 5 already there.
    GEM().OnEvent(LevelExperience, 20);
    EXPECT_FALSE(sees("UIRouge"));
    StaticData::Instance().gridHeroClick = false;
    // Adds nothing, but makes the battle look again at the levels that are due now that the piece
    // has been let go.
    GEM().OnEvent(LevelExperience, 0);
    takeCard();
    // The first card is taken and the second pick is already open, so the game has to stay paused
    // between them.
    EXPECT_TRUE(sees("UIRouge") && StaticData::Instance().gamePause);
    takeCard();
    EXPECT_FALSE(sees("UIRouge") || StaticData::Instance().gamePause);
    EXPECT_EQ(battle().skillNum, 2);
    // 35 less the 10 and 20 of the two levels leaves 5 of the third level's 40.
    EXPECT_FLOAT_EQ(experienceShare(), 5.0f / 40);
}

TEST_F(BattleScreens, ALevelUpWaitsForTheBoxThatIsOpen) {
    begin();
    battle().addBoxRouge(1, {0, 0});
    // Enough for a level while the box is still open, so its pick has to wait.
    GEM().OnEvent(LevelExperience, 60);
    EXPECT_TRUE(sees("boxTip"));
    // This card belongs to the box: the count of skills becomes 1, and the pick for the level is
    // still to come.
    takeCard();
    EXPECT_EQ(battle().skillNum, 1);

    player.until("UIRouge", 0.1);
    // The same screen opens for the level, but without the mark of a box.
    EXPECT_FALSE(sees("boxTip"));
    takeCard();
    EXPECT_EQ(battle().skillNum, 2);
}

TEST_F(BattleScreens, EmptyOffersPassByAndLevelsGoOnPastTheTable) {
    begin();
    // With no skill values left there is nothing to offer at any level.
    battle().skillValueList.clear();
    int table = 0, last = 0;
    // Adds up the costs of all levels, while last ends as the cost of the final row.
    for (const auto& [level, row] : GetConfig<PlayLevelConfigTable>()->Rows) table += last = row->Experience;
    // Past the table each level costs as much as the last row. This sum pays for the whole table,
    // two levels beyond it and half of a third, so with a last cost of 40 the bar would stand at
    // 20 of 40.
    GEM().OnEvent(LevelExperience, table + 2 * last + last / 2);

    // A pick without cards must leave nothing behind, neither an open screen nor a pause.
    EXPECT_FALSE(sees("UIRouge") || StaticData::Instance().gamePause || battle().hadShowRougeSkillUi);
    EXPECT_FALSE(StaticData::Instance().gameTransparent);
    // The tolerance covers the integer division of last / 2, which drops a half when the cost is
    // odd.
    EXPECT_NEAR(experienceShare(), 0.5f, 0.01f);
}

TEST_F(BattleScreens, TheFirstLessonPutsTheBuyButtonItsFingerAndTheArrowInFrontOfTheDimmer) {
    DB::User().setMGameGuide(false);
    begin();
    std::vector<std::string> front;
    // Children are listed from back to front, as later siblings are drawn over earlier ones.
    for (const Handle<GameObject>& part : find("UIGame/All")->children()) front.push_back(part->name());
    // An assertion and not an expectation, because end() - 4 would lie outside a shorter list.
    ASSERT_GE(front.size(), 4u);
    EXPECT_THAT(std::vector(front.end() - 4, front.end()), ElementsAre("Dimmer", "buyBtn", "BuyFinger", "Arrow"));
}

TEST_F(BattleScreens, TheStripFollowsTheRounds) {
    begin();
    seconds(0.2);
    // Up to round 4 the strip shows the current round, the next two and the last one after dots.
    // From round 5 the remaining four fit, so the numbers stay and only the brackets move.
    for (const char* expected : {"[1] > 2 > 3 .. 8", "[2] > 3 > 4 .. 8", "[3] > 4 > 5 .. 8", "[4] > 5 > 6 .. 8",
                                 "[5] > 6 > 7 > 8", "5 > [6] > 7 > 8", "5 > 6 > [7] > 8", "5 > 6 > 7 > [8]"}) {
        EXPECT_EQ(strip(), expected);
        // The strip reads the round from the battle, so the number changes first and the event
        // then asks for the redraw.
        ++battle().currentWaveOder;
        GEM().OnEvent(GameRefreshRoundWaringObj, true);
        seconds(0.4);
    }
}

TEST_F(BattleScreens, TheArrowIsForAPlayerWhoCanBuyNothing) {
    begin();
    GEM().OnEvent(GameNoClickArrowTip, true);
    // Longer than the three seconds or so the arrow needs further down, so its absence is no
    // matter of waiting. The player still has power to buy with.
    seconds(4);
    EXPECT_FALSE(sees("UIGame/Arrow"));

    battle().setPower(0);
    GEM().OnEvent(GameNoClickArrowTip, true);
    // Just short of three seconds; the 0.2 that follow go just past them, which pins the delay
    // between 2.9 and 3.1 seconds.
    seconds(2.9);
    EXPECT_FALSE(sees("UIGame/Arrow"));
    seconds(0.2);
    EXPECT_TRUE(sees("UIGame/Arrow"));
    player.tap("fightBtn");
    EXPECT_FALSE(sees("UIGame/Arrow"));
    player.gone("fight", 2);
}

TEST_F(BattleScreens, TipsGiveTheRunningTotalAndPayTheRoundAtTheirEnd) {
    begin();
    pick(SkillId::kAttack, 0.15_dec);
    // The first tip has to leave, or its text could be read in place of the second one's.
    player.gone("GameRougeText", 2);
    pick(SkillId::kAttack, 0.25_dec);
    // The tip names the new share and the sum of both: 0.15 + 0.25 is 40%.
    EXPECT_EQ(text("GameRougeText"), "All heroes deal 25.00% more damage (total 40.00%)");
    player.gone("GameRougeText", 2);

    // Shown beside the awards as 7, but not part of what the tip pays: the totals below rise by 30
    // from 70 to 100.
    battle().arroundPower = 7;
    for (const char* total : {"70", "100"}) {
        const int before = battle().power();
        GEM().OnEvent(GameRoundAwardTip, CommonTools::splitReduce("Mat=11_30|mat=1_5"));
        seconds(0.9);
        EXPECT_EQ(findAll("awardObj").size(), 2u);
        EXPECT_EQ(text("awardObjRouge"), "7");
        // At 0.9 seconds the awards are on show and the power is unchanged. It is paid only when
        // the tip ends.
        EXPECT_EQ(battle().power(), before);
        seconds(3);
        EXPECT_EQ(text("UIGame/Power"), total);
    }
    // Two rounds of 5 coins each.
    EXPECT_EQ(text("UIGame/Coins"), "10");
}

TEST_F(BattleScreens, FlyingPowerEndsOnItsCounter) {
    begin();
    GEM().OnEvent(gamePowerFly, battle().getPosByRowAndCol(2, 2), 1);
    // Looks both objects up on each call, so it measures from where the flying piece is at that
    // moment.
    const auto distanceLeft = [] {
        return glm::distance(find("powerFly")->position(), find("UIGame/Power/Icon")->position());
    };
    const float whole = distanceLeft();
    seconds(0.9);
    // Most of the way is done at 0.9 seconds, so the piece vanishes at the counter and not in
    // mid-flight.
    EXPECT_LT(distanceLeft(), whole / 5);
    player.gone("powerFly", 0.2);
}

TEST_F(BattleScreens, PausingTwiceStillRestoresTheSpeed) {
    begin(GamePlayMethod::EndLessDungen);
    pick(SkillId::kAttack, 0.1_dec);
    player.tap("fastBtn");
    player.tap("settingBtn");
    // Shows the pause screen again while the time scale is already 0. If the second showing
    // remembered that 0 as the speed to return to, closing it would leave the battle standing
    // still.
    UIManager::Instance().ShowUI("UI/UiPause/UIPauseNew");
    seconds(0.5);
    EXPECT_EQ(Time::scale(), 0);
    // One skill was picked, so a second entry would mean that the list had been filled twice.
    EXPECT_EQ(findAll("skillAdd").size(), 1u);
    player.tap("UIPauseNew/Close");
    EXPECT_EQ(Time::scale(), ConfigOther::i().GameTimeSpeed);
}

TEST_F(BattleScreens, ASettlementShownTwiceGrantsOnce) {
    begin(GamePlayMethod::EndLessDungen);
    seconds(0.2);
    // The duration that the settlement shows at the end: 125 seconds are 2 minutes and 5 seconds.
    battle().gameTimeBeginTime = 125;
    const auto gold = [] { return DB::Mat().getMat(MaterialId::Gold)->count; };
    const Decimal before = gold();
    battle().showGameState(true);
    const Decimal granted = gold();
    EXPECT_GT(granted, before);

    // The same settlement again, when the reward has already been paid.
    UIManager::Instance().ShowUI("UI/UiSettlement/UISettlement", true);
    seconds(0.5);
    EXPECT_EQ(gold(), granted);
    EXPECT_EQ(text("HowFar/Value"), "2'5''");
}

TEST_F(BattleScreens, TheRouletteKeepsTheSkillUnderItsLight) {
    begin();
    // Eleven picks with different values, 0.11 to 0.21, so the slot under the light can be told by
    // its number.
    for (int percent = 11; percent <= 21; ++percent) pick(SkillId::kAttack, Decimal(percent) * 0.01_dec);
    UIManager::Instance().ShowUI("UI/UiSkill/UISkill");
    // 7.2 seconds, during which the light is still running. The button then has 6 more seconds to
    // appear.
    seconds(3 * 12 * 0.2);
    EXPECT_FALSE(sees("okBtn"));
    player.until("okBtn", 2 * 12 * 0.25);

    const auto slots = find("UISkill")->getAllInChildren<skillAdd>();
    // Finds the slot by place, not by any index the screen keeps. If none is under the light it
    // records a failure and returns the first slot, so the caller still has a valid reference.
    const auto litSlot = [&slots]() -> const skillAdd& {
        const auto lit = std::ranges::find_if(slots, [](const auto& slot) {
            return glm::distance(slot->gameObject().position(), find("Light")->position()) < 0.01f;
        });
        if (lit != slots.end()) return **lit;
        ADD_FAILURE() << "no slot under the light";
        return *slots.front();
    };
    // A copy, as the roulette is turned again further down.
    const skillRouge kept = litSlot().skillRouge;
    EXPECT_EQ(DB::User().ReserveSkill(), fmt::format("1_{}_{}", kept.nums, kept.skillconfigid));
    EXPECT_THAT(text("UISkill/Speech"), HasSubstr((kept.nums * 100).toString()));
    // Its caption stays on the panel, also over a slot at the side of the ring, where the light stops soon enough.
    bool besideSeen = false;
    for (int turn = 0; turn < 12 && !besideSeen; ++turn) {
        seconds(0.3);  // for the caption to pop up to its full size
        const Rect panel = RectTransform::of(*find("UISkill/Panel"))->screenRect();
        const Rect caption = RectTransform::of(*find("UISkill/Speech"))->screenRect();
        EXPECT_GE(caption.min().x, panel.min().x) << turn;
        EXPECT_LE(caption.max().x, panel.max().x) << turn;
        // Judged before the next turn starts, while the light rests on the slot whose caption was
        // just measured.
        besideSeen = std::abs(litSlot().gameObject().localPosition().x) > 200;
        find("UISkill")->get<UiSkill>()->OnShow({});
        player.until("okBtn", 5 * 12 * 0.25);
    }
    // Without this the test could pass without a slot at the side ever having been tried.
    EXPECT_TRUE(besideSeen);
}

TEST_F(BattleScreens, FieldLabelsShowTheirNumbersAndLeave) {
    begin();
    const auto fromPool = [] { return AssetManager::Instance().LoadAsset("Assets/GameObj/Hero/heroMergeObj").get(); };
    const Handle<GameObject> merged = fromPool();
    merged->get<heroMergeObj>()->init(10, 12.7f, 30.2f);
    // Fractions are cut off and not rounded: 12.7 shows as 12.
    EXPECT_EQ(merged->find<WorldLabel>("Attack")->text(), "<sprite=2>+12");
    EXPECT_EQ(merged->find<WorldLabel>("Health")->text(), "<sprite=3>+30");
    EXPECT_TRUE(merged->find("TopGrade")->activeSelf());

    const Handle<GameObject> rising = AssetManager::Instance().LoadAsset("Assets/GameObj/Hero/RiseObj").get();
    rising->get<RiseObj>()->setPos({0, 0, 0}, {0, 1, 0}, textImg::critical, 12000, Color());
    EXPECT_EQ(rising->get<WorldLabel>()->text(), "<sprite=1>12K");
    // At 0.6 seconds both labels are still up, with the rising one at one and a half times its
    // size. By 1.0 both have switched themselves off; they are not destroyed, so the handles can
    // still be asked.
    seconds(0.6);
    EXPECT_TRUE(merged->activeSelf() && rising->activeSelf());
    EXPECT_FLOAT_EQ(rising->localScale().x, 1.5f);
    seconds(0.4);
    EXPECT_FALSE(merged->activeSelf() || rising->activeSelf());
}

TEST(SkillValue, IsRoundedHalfToEvenAndStopsAtTheCap) {
    // A cap of -1 means no cap, so the 9 already taken in the fourth case does not matter.
    const struct {
        int isWhole;
        float min, max, share, cap;
        const char *taken, *expected;
    } cases[] = {
        {1, 2, 3, 0.5f, -1, "0", "2"},      {1, 3, 4, 0.5f, -1, "0", "4"},
        {1, 2, 2, 0, 3, "2", "1"},          {0, 0.1f, 0.3f, 0.26f, -1, "9", "0.15"},
        {0, 0.2f, 0.2f, 1, -1, "0", "0.2"}, {0, 0.2f, 0.2f, 1, 0.5f, "0.35", "0.15"},
    };
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A fraction keeps two
    // places: 0.1 + 0.26 * 0.2 is 0.152, hence 0.15. Near a cap only the rest is given: 0.5 - 0.35
    // is 0.15.
    for (const auto& c : cases) {
        SkillConfig skill;
        skill.IsIntValue = c.isWhole;
        skill.MaxValue = c.cap;
        SkillValueConfig offer;
        offer.ValueMin = c.min;
        offer.ValueMax = c.max;
        EXPECT_EQ(skillValueAt(skill, offer, c.share, Decimal::parse(c.taken)).toString(), c.expected);
    }
}

// Anywhere but on the row of buttons, where the fight button would end the tutorial early.
void fumble(playtest::Player& player, Random& random) {
    const auto anywhere = [&] { return Vec2(random.value(), random.range(0.14f, 1.0f)) * screen().size(); };
    for (int left = random.range(0, 4); left > 0; --left) {
        const Vec2 from = anywhere();
        // About half of the drags end where they began and so act as taps.
        player.drag(from, random.value() < 0.5f ? from : anywhere(), 0.05);
    }
}

// Where the heroes land and which they are is random, and the tutorial has no way round a step that cannot be done.
// Each parameter stands for 25 seeds; with every other seed the player fumbles between the steps.
class Tutorial : public testing::TestWithParam<int> {};

TEST_P(Tutorial, CanBeFollowedToItsEnd) {
    for (int seed = GetParam(); seed < GetParam() + 25; ++seed) {
        SCOPED_TRACE(seed);
        // A new watch and arena for each seed. The watch is declared first so that it outlives the
        // arena, and listens once the arena is built.
        ErrorWatch errors;
        Arena arena(seed, Arena::Screens::Real);
        errors.listen();
        DB::User().setMGameGuide(false);
        std::vector<int> steps;
        // Added before the battle begins, so that the first step is recorded too.
        GEM().AddEvent(GameGuideNew, Action<int>([&](int step) { steps.push_back(step); }));
        arena.begin();

        playtest::Player player(arena.engine());
        Random random(seed);
        // The condition is asked again and again while the bot plays, which is what lets the
        // fumbling happen between its moves. The run ends when the fight starts.
        playtest::Bot(player).playUntil([&] {
            if (seed % 2 == 0) fumble(player, random);
            return battle().isGameFight;
        });
        // Step 11 comes twice, after 7 and again at the end. A wrong order stops this batch at its
        // first bad seed.
        ASSERT_THAT(steps, ElementsAre(1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10, 11));
    }
}

// Each value starts a batch of 25, so together they cover the seeds 1 to 100 without overlap.
INSTANTIATE_TEST_SUITE_P(Seeds, Tutorial, testing::Values(1, 26, 51, 76));

}  // namespace
}  // namespace game
