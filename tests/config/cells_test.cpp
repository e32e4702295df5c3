/*
 * Feeds short texts to the parsers of table cells and compares the values they give. Blank cells
 * yield defaults, some malformed ones fall back to a fixed value, and the rest throw. Which of
 * these applies differs from one cell type to another, and the tests pin it down for each.
 */
#include "config/cells.h"

#include <set>

#include "config/reward_cells.h"
#include "engine/base/error.h"
#include "support/engine_test.h"

namespace game {
namespace {
using namespace engine;
using namespace testing;

using Cells = EngineTest;

TEST_F(Cells, BlankCellsHoldNothing) {
    EXPECT_THAT(TransReduce::Parse("  ").data(), IsEmpty());
    EXPECT_THAT(TransReduceList::Parse(" ").data(), IsEmpty());
    EXPECT_THAT(TransArrayInt::Parse(" ").data(), IsEmpty());
    EXPECT_THAT(StringList::Parse(" ").data(), IsEmpty());
    EXPECT_FALSE(TransAppear::Parse(" ").data());
    EXPECT_EQ(TransVersion::Parse("")._version, 0);
    EXPECT_EQ(AttackResistanceInfo::Parse(" ").ResistanceRatio, 0);
    // Not every default is zero: the upper ratio starts at 1.
    EXPECT_EQ(BuffResistanceInfo::Parse(" ").DurationRatioMax, 1);
}

TEST_F(Cells, ListsKeepTheirEmptyPiecesAndLeaveChestsUndrawn) {
    EXPECT_THAT(StringList::Parse("a##b").data(), ElementsAre("a", "", "b"));
    EXPECT_THAT(TransArrayInt::Parse("60_1").data(), ElementsAre(60, 1));
    // A # parts the lists and a | the entries within one, so this cell gives lists of two, none
    // and one.
    EXPECT_THAT(TransReduceList::Parse("mat=1_5|mat=4_2##box=7_1").data(),
                ElementsAre(SizeIs(2), IsEmpty(), ElementsAre(Field(&reduceArg::kind, "box"))));
}

TEST_F(Cells, VersionsKeepOnlyTheirFirstPoint) {
    // "1.10.2" loses its second point and becomes 1.102. As a number, "1.10" equals 1.1 and so
    // ranks below 1.2.
    for (const auto& [text, number] : {std::pair{"1.2.3", 1.23f}, {"1.10.2", 1.102f}, {"1.10", 1.1f}, {"2", 2.0f}})
        EXPECT_EQ(TransVersion::Parse(text)._version, number) << text;
}

TEST_F(Cells, Conditions) {
    // The 0 is the number that this name does not carry, and a fourth part is ignored.
    EXPECT_THAT(*unLockParse::Parse("LevelOpen|>=|3|extra").unLock, FieldsAre("LevelOpen", 0, ">=", 3));
    // Too few parts mean no condition, whereas a third part that is no number throws.
    EXPECT_FALSE(unLockParse::Parse("LevelOpen|3").unLock);
    EXPECT_THAT(TransAppear::Parse("mat101|>=|1_levelopen|<|3").data()->sendNum, ElementsAre(1, 3));
}

TEST_F(Cells, BadColoursFallBack) {
    EXPECT_EQ(ColorConfig::Parse("1|0.5|0")._color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(ColorConfig::Parse("1|0.5|0|0.25")._color.a, 0.25f);
    EXPECT_EQ(ColorConfig::Parse("1|0.5")._color, kClear);
    EXPECT_EQ(ColorConfig::Parse("1|x|0")._color, kClear);
    // Only the cell with the x is reported; the one with too few parts falls back silently.
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Parsing color config failed")));

    EXPECT_EQ(ColorHexConfig::Parse("ff0000")._color, kRed);
    // Hex 80 is 128, and 128 / 255 is about 0.502, hence the tolerance.
    EXPECT_NEAR(ColorHexConfig::Parse("#ff000080")._color.a, 0.5, 0.01);
    EXPECT_EQ(ColorHexConfig::Parse("red")._color, kWhite);
}

TEST_F(Cells, BadPairsAreZero) {
    EXPECT_THAT(IntPair::Parse("3:4", ":"), FieldsAre(3, 4));
    EXPECT_THAT(FloatPair::Parse("1.5_2.5"), FieldsAre(1.5f, 2.5f));
    // One bad half clears both, so "3_x" does not keep its 3.
    for (const char* text : {"3", "3_4_5", "3_x"}) {
        EXPECT_THAT(IntPair::Parse(text), FieldsAre(0, 0)) << text;
        EXPECT_THAT(FloatPair::Parse(text), FieldsAre(0, 0)) << text;
    }
}

TEST_F(Cells, EnemyCellsAreWrittenInAnotherOrderThanTheirFields) {
    // The cell's last part, 2.5, lands in the second field and the 5 in the third.
    EXPECT_THAT(EnemyGroupInfo::Parse("1001:5:2.5"), FieldsAre(1001, 2.5f, 5));
    EXPECT_THAT(FixedEnemyInfo::Parse("1001:1:2:3"), FieldsAre(1001, 3, Vec2(1, 2)));
    EXPECT_THAT(AttackResistanceInfo::Parse("20:0.5:9"), FieldsAre(AttackAttributeType::Light, 0.5f));
    // The two parts left out take their defaults, 1 and 0.
    EXPECT_THAT(BuffResistanceInfo::Parse("2:0.5:0.1"), FieldsAre(EnemyBuffType::Freeze, 0.5f, 0.1f, 1, 0));
    EXPECT_THAT(BuffResistanceInfo::Parse("2:0:0:0.9:0.2"), FieldsAre(_, _, _, 0.9f, 0.2f));
}

TEST_F(Cells, RangesIncludeBothEnds) {
    for (const char* text : {"2|4", "2:4"}) {
        std::set<int> drawn;
        // With 200 draws from three values, an end that is left out shows up practically for
        // certain.
        for (int i = 0; i < 200; ++i) drawn.insert(RangeIntConfig::Parse(text).GetRandomValue());
        EXPECT_THAT(drawn, ElementsAre(2, 3, 4));
    }
}

TEST_F(Cells, OtherMalformedTextThrows) {
    // A blank cell is an empty list, but an empty piece after a separator is a bad number.
    EXPECT_THROW(TransArrayInt::Parse("60_"), Error);
    EXPECT_THROW(TransVersion::Parse("v1.2"), Error);
    EXPECT_THROW(TransReduce::Parse("mat=1_5|"), Error);
    EXPECT_THROW(unLockParse::Parse("LevelOpen|>=|x"), Error);
    EXPECT_THROW(RangeIntConfig::Parse(""), Error);
    EXPECT_THROW(AttackResistanceInfo::Parse("1"), Error);
    EXPECT_THROW(BuffResistanceInfo::Parse("1:2"), Error);
    EXPECT_THROW(EnemyGroupInfo::Parse("1:2"), Error);
    EXPECT_THROW(FixedEnemyInfo::Parse("1:2:3"), Error);
}

}  // namespace
}  // namespace game
