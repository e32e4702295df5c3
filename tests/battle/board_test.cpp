// Buying, dragging, merging and boxes, and the board's part in the tutorial.
#include "battle/battle_test.h"
#include "battle/grid_obj.h"
#include "config/battle_tables.h"

namespace game {
namespace {

class BoardTest : public BattleTest {
protected:
    // Below zero, so that no merge drops a box by chance and the expected boards hold exactly what
    // the tests put there.
    BoardTest() { ConfigOther::i().gameBoxCreate = -1; }
};

TEST_F(BoardTest, BuyingNeedsPowerAndRoomAndDealsTheLineupEvenly) {
    begin();
    // One short of the price, so the first purchase fails with a tip. The single point added next
    // makes the second one succeed and leaves 0.
    battle().setPower(battle().getCurrenPower() - 1);
    battle().createHero(false);
    battle().changePower(1, true);
    battle().createHero(false);
    EXPECT_EQ(battle().power(), 0);

    battle().setPower(100000);
    // One piece already stands and the board has 20 slots, so 19 of these purchases succeed and
    // the last meets a full grid.
    for (int i = 0; i < 20; ++i) battle().createHero(false);
    EXPECT_EQ(board().size(), 20u);
    EXPECT_THAT(screensShown(), ElementsAre("UIGame", "UITips Tips_InsufficientPotions", "UITips Tips_FullGrid"));

    // The first 18 pieces in order of purchase, split into three lots of six. Equal multisets mean
    // that each lot deals the same heroes, in whatever order.
    std::multiset<int> bags[3];
    for (int i = 0; i < 18; ++i) bags[i / 6].insert(battle().hero[i]->herodId);
    EXPECT_THAT(bags[0], testing::IsSupersetOf({101, 102, 103, 104}));
    EXPECT_THAT(bags, testing::Each(bags[0]));
}

TEST_F(BoardTest, OnlyEqualPiecesMergeAndGradesAreCapped) {
    begin();
    place(101, {0, 0}, 2), place(101, {0, 1}, 2), place(101, {0, 2}, 4), place(102, {0, 3}, 3);
    place(103, {1, 0}, 10), place(103, {1, 1}, 10);
    placeBox({2, 0}, 4), placeBox({2, 1}, 4), placeBox({2, 2}, 5);
    // An enemy in front must not take the touch.
    dummy(0, battle().getPosByRowAndCol(0, 0).y, 1000);
    seconds(0.6);
    // In turn: grades 2 and 2 make 3; 3 onto 4 is refused; so is another hero of grade 3; so is an
    // empty slot; two of grade 10 become one that stays at 10; boxes 4 and 4 make 5; two boxes of
    // 5 stay apart.
    for (const auto& [from, to] : std::vector<std::pair<Vec2i, Vec2i>>{{{0, 0}, {0, 1}},
                                                                       {{0, 1}, {0, 2}},
                                                                       {{0, 1}, {0, 3}},
                                                                       {{0, 1}, {3, 3}},
                                                                       {{1, 0}, {1, 1}},
                                                                       {{2, 0}, {2, 1}},
                                                                       {{2, 1}, {2, 2}}}) {
        drag(from, to);
    }
    seconds(0.6);
    EXPECT_THAT(board(), ElementsAre("0,1=101/3", "0,2=101/4", "0,3=102/3", "1,1=103/10", "2,1=1001/5", "2,2=1001/5"));
    // After a refused drag the piece must be back on its own slot, and the marks of equal pieces
    // must be gone.
    for (const auto& piece : battle().hero) {
        EXPECT_LT(glm::distance(piece->gameObject().position(), piece->getPosByRowAndCol()), 1e-4f);
        EXPECT_FALSE(piece->gameObject().find("uptip"));
    }
    battle().getPoint();
    // Grade and count of what stands at the end, boxes included: one piece of 4, two of 3, two
    // boxes of 5 and one of 10.
    EXPECT_EQ(battle().MergeHero_Level, "4:1|3:2|5:2|10:1");
    EXPECT_EQ(battle().MergeNum, 2);
}

TEST_F(BoardTest, HoldingAPiecePausesAndMarksItsEquals) {
    begin();
    place(101, {0, 0}), place(101, {0, 1}), place(102, {0, 2});
    touch(InputEvent::Kind::PointerDown, {0, 0});
    // The pointer is still down here, so these checks see the held state. The piece at 0,1 has the
    // same hero and grade as the held one, the piece at 0,2 another hero.
    EXPECT_TRUE(hub().gamePause && hub().gameTransparent);
    EXPECT_TRUE(pieceAt({0, 1})->gameObject().find("uptip"));
    EXPECT_FALSE(pieceAt({0, 2})->gameObject().find("uptip"));
    touch(InputEvent::Kind::PointerUp, {0, 0});
    EXPECT_FALSE(hub().gamePause || hub().gameTransparent || hub().gridHeroClick);
}

TEST_F(BoardTest, TheStrikerMaySkipAGradeAndOwedBoxesComeWithMerges) {
    begin();
    // A full board leaves no room for the two boxes picked below. The merge frees slot 0,0, which
    // takes one of them, and the other stays owed. The sure skip turns two pieces of grade 1 into
    // grade 3.
    for (const Vec2i& slot : Saver::allSlots()) place(109, slot);
    pick(SkillId::kStrikerSkipGrade, 100);
    pick(SkillId::kBoxesOfGrade3, 2);
    drag({0, 0}, {0, 1});
    EXPECT_THAT(board(), testing::IsSupersetOf({"0,0=1001/3", "0,1=109/3"}));
    EXPECT_EQ(battle().baxCreateWaitDic.at(3), 1);
}

TEST_F(BoardTest, EndlessMergesDropNoBoxButBoxesStillMerge) {
    begin(GamePlayMethod::EndLessDungen);
    // Undoes the fixture's setting, so that a box would come with the merge if this mode allowed
    // it.
    ConfigOther::i().gameBoxCreate = 100;
    place(101, {0, 0}), place(101, {0, 1}), placeBox({1, 0}, 1), placeBox({1, 1}, 1);
    drag({0, 0}, {0, 1});
    drag({1, 0}, {1, 1});
    EXPECT_THAT(board(), ElementsAre("0,1=101/2", "1,1=1001/2"));
}

TEST_F(BoardTest, TwoQuickTapsOpenABoxAndALevelUpWaitsForItsPick) {
    begin();
    placeBox({2, 2}, 2);
    tap({2, 2});
    // Too long a gap for a double click, so the box stays shut. The tap at the end of the next
    // half second does pair with the second one and opens it.
    seconds(1.2);
    tap({2, 2});
    EXPECT_THAT(board(), ElementsAre("2,2=1001/2"));
    seconds(0.5);
    tap({2, 2});
    // Asks for the level-up's choice while the box's is open. The list of screens must not grow
    // until the player has picked.
    battle().showRougeChoice();
    EXPECT_THAT(screensShown(), ElementsAre("UIGame", "UIRouge 102"));
    EXPECT_TRUE(hub().gamePause);

    pick(SkillId::kBoxToHero, 3);
    seconds(1.1);
    EXPECT_EQ(pieceAt({2, 2})->mergeLv, 3);
    EXPECT_EQ(battle().MineTrans->childCount(), 1);
}

TEST_F(BoardTest, TheDevelopersDragMovesAndSwaps) {
    begin();
    hub().clickDragGm = true;
    place(101, {0, 0}), place(102, {0, 1});
    drag({0, 0}, {3, 4});
    // The target slot is now taken by the first piece, so the two change places.
    drag({0, 1}, {3, 4});
    EXPECT_THAT(board(), ElementsAre("0,1=101/1", "3,4=102/1"));
}

TEST_F(BoardTest, ANewRowGoesOnTopAndTakesTheFrameAlong) {
    begin();
    pick(SkillId::kExtraRow, 1);
    const GameObject& top = battle().findGridByPos({4, 2})->gameObject();
    const GameObject& below = battle().findGridByPos({3, 2})->gameObject();
    EXPECT_NEAR(top.position().y - below.position().y, hub().gridSizeH, 1e-4);
    EXPECT_NEAR(top.position().x, 0, 1e-4);
    EXPECT_EQ(top.childCount(), 1);
    EXPECT_EQ(below.childCount(), 0);
    // The four rows of five slots have become five rows.
    EXPECT_EQ(Saver::freeSlots().size(), 25u);
}

TEST_F(BoardTest, TheTutorialLeadsFromTwoMergesToAnOpenedBox) {
    std::vector<int> steps;
    // Plays the part of the guide's screen: it confirms each step and asks for the next pair to be
    // shown, heroes at steps 4 and 5, boxes at 6, and the lone box to tap at 7.
    const auto follow = [&steps](int step) {
        steps.push_back(step);
        battle().setGuideStep(step);
        if (step >= 4 && step <= 6) battle().sendGuideSlicing(step == 6);
        if (step == 7) battle().sendGuideSlicingClickBox();
    };
    GEM().AddEvent(GameEventEnum::GameGuideNew, Action<int>(follow));
    DB::User().setMGameGuide(false);
    begin();
    for (int i = 1; i <= 7; ++i) battle().createHero(i == 7);
    EXPECT_EQ(pieceAt(battle().sendView.at(0).pos)->herodId, 101);
    EXPECT_FALSE(battle().isGuideObj(battle().hero[2]->slot()));

    // The pair is read anew in each pass, because follow has it replaced after a merge. Two passes
    // merge heroes and the third merges boxes.
    for (int merge = 0; merge < 3; ++merge) drag(battle().sendView.at(0).pos, battle().sendView.at(1).pos);
    tap(battle().sendView.at(0).pos);
    tap(battle().sendView.at(0).pos);
    EXPECT_THAT(steps, ElementsAre(1, 4, 5, 6, 7, 11));
    EXPECT_EQ(screensShown().back(), "UIRouge 102");
    EXPECT_TRUE(DB::User().MGameGuide() && hub().isBoxRougeNeedShowGuide);
}

// Hero 102 is met first and its equal stands at the far end of the row, so that pair is shown,
// although the two equal pieces of 101 lie closer together.
TEST_F(BoardTest, TheTutorialShowsThePairOfTheFirstKindMet) {
    begin();
    place(102, {0, 0}), place(101, {0, 1}), place(101, {0, 2}, 2), place(101, {0, 3}), place(102, {0, 4});
    battle().sendGuideSlicing(false);
    std::vector<Vec2i> shown;
    for (const slicingView& view : battle().sendView) shown.push_back(view.pos);
    EXPECT_THAT(shown, ElementsAre(Vec2i(0, 0), Vec2i(0, 4)));

    battle().isGuideIng = true;
    battle().sendGuideSlicing(true);
    // No boxes stand on the board, so asking for a pair of them logs an error. It has to be taken
    // here or the fixture would fail the test.
    EXPECT_THAT(take(), ElementsAre("GameGuideNewSlicing sendView is null "));
    EXPECT_FALSE(battle().isGuideObj({0, 0})) << "with nothing shown, nothing answers";
}

}  // namespace
}  // namespace game
