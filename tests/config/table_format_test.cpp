/*
 * Feeds short literal texts to the config tables and checks which rows, cells and messages come
 * out. Each case goes through parse, which fills a fresh table, or through failureOf, which turns
 * a thrown Error into its text so that success and failure compare as strings. Two kinds of fault
 * are kept apart: a line of the wrong width is logged and ends the reading, while a bad cell or a
 * repeated key throws. The fixture gathers the logged kind in messages.
 */
#include "config/battle_tables.h"
#include "config/constants.h"
#include "config/economy_tables.h"
#include "config/guide_tables.h"
#include "config/hero_tables.h"
#include "config/skill_tables.h"
#include "support/engine_test.h"

namespace game {
namespace {
using namespace engine;
using namespace testing;

template <class Table>
Table parse(std::string_view text) {
    Table table;
    table.ParseConfigure(text);
    return table;
}

template <class Table>
std::string failureOf(std::string_view text) {
    try {
        parse<Table>(text);
    } catch (const Error& error) {
        return error.what();
    }
    return "parsed";
}

class TableFormat : public EngineTest {
protected:
    TableFormat() {
        // The logger is shared by the tables rather than owned by one, so it has to be replaced
        // before a test parses anything.
        ConfigBase::ErrorLogger() = [this](auto, const std::string& message) { messages.push_back(message); };
    }

    std::vector<std::string> messages;
};

TEST_F(TableFormat, RowsKeepFileOrderAndCellsAreNotTrimmed) {
    // Lines starting with #, % or $ and the blank line give no row. The carriage return goes even
    // from the middle of a cell, while the blanks around "ab" and the lone quote stay. A number
    // may have blanks around it, and the empty key of ",," reads as 0.
    const auto tips = parse<TipsConfigTable>("#Id,LinkStr,Des\r\n%a\n$b\n\n 9 , a\rb ,\"c\r\n,,\n2,x,y\n");
    EXPECT_THAT(tips.Rows.keys(), ElementsAre(9, 0, 2));
    EXPECT_THAT(*tips.GetRowData(9), FieldsAre(9, " ab ", "\"c"));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(TableFormat, ALineOfTheWrongWidthEndsTheTableAndIsReportedWithWhatItLacks) {
    // Quotes do not protect a comma, so 2,"a,b",c has four cells. The blank before #note keeps it
    // from being a comment, which leaves a line of one cell.
    for (const auto& [line, ending] : {std::pair{"2,a,b,", "(4 cells, not 3)"},
                                       {"2,a", "(2 cells, not 3): it has no Des"},
                                       {" #note", "(1 cells, not 3): it has none of the 2 columns from LinkStr on"},
                                       {"2,\"a,b\",c", "(4 cells, not 3)"}}) {
        messages.clear();
        // The bad line is the third of the text with the # line counted, hence the 3 in the
        // message. Row 3 after it is well formed but is no longer read.
        EXPECT_THAT(parse<TipsConfigTable>(fmt::format("#\n1,a,b\n{}\n3,a,b", line)).Rows.keys(), ElementsAre(1))
            << line;
        EXPECT_THAT(messages,
                    ElementsAre(AllOf(StartsWith("TipsConfig:3: TipsConfig列数与原配置不符"), EndsWith(ending))));
    }
}

// A grant is worked out only when it is given, from a text in which the holding stands for its word; the table is
// where the fault can be named as the file has it.
TEST_F(TableFormat, AGrantFormulaThatCanNeverBeWorkedOutFailsTheTable) {
    const auto material = [](const std::string& init, const std::string& version = "") {
        return fmt::format("1,1,,coin,,c,c,,{},{},0,", init, version);
    };
    for (const std::string good : {"mat+200", "mat+30_matlimit+0_matcd+0", "(mat*2)%7", ""})
        EXPECT_EQ(failureOf<MaterialConfigTable>(material(good, good)), "parsed") << good;
    // An underscore joins several formulas and the failure quotes just the faulty one: matcd*(2
    // out of mat+30_matcd*(2. Characters count from 1, so the l of mat+lots is character 5.
    const std::pair<std::string, std::string> bad[] = {
        {material("mat+lots"), R"(InitNum: "mat+lots" is an invalid expression: character 5 is no part of a formula)"},
        {material("mat+30_matcd*(2"), R"(InitNum: "matcd*(2" is an invalid expression: a bracket is never closed)"},
        {material("", "+5"), R"(VersionInitNum: The grant formula "+5" has none of the words mat, matcd and matlimit)"},
    };
    for (const auto& [line, failure] : bad)
        EXPECT_EQ(failureOf<MaterialConfigTable>(line), "MaterialConfig:1: " + failure);
}

TEST_F(TableFormat, ListsDictionariesAndBooleans) {
    EXPECT_THAT(parse<SkillBoxConfigTable>("1,|5||6|,,").GetRowData(1)->Grades, ElementsAre(5, 6));
    // Pieces without exactly two parts are dropped silently: 3 and 1:2:3 go, 7:2 and 4:5 stay.
    EXPECT_EQ(parse<HeroPoolConfigTable>("1,7:2|3|1:2:3||4:5").GetRowData(1)->ItemId, (IntMap{{7, 2}, {4, 5}}));
    for (const auto& [text, value] : {std::pair{"TRUE", true}, {"true", true}, {"1", false}, {" True", false}})
        EXPECT_EQ(parse<CommonCDConfigTable>(fmt::format("1,,,,,,{},,", text)).GetRowData(1)->CanRe, value) << text;
}

TEST_F(TableFormat, MalformedTablesFailNamingTheLineAndColumn) {
    EXPECT_THAT(failureOf<PlayHeroCostTable>("1,5\n2,1.0"), StartsWith("PlayHeroCost:2: Experience:"));
    // One more than a 32-bit int can hold.
    EXPECT_THAT(failureOf<PlayHeroCostTable>("2147483648,1"), StartsWith("PlayHeroCost:1: Id:"));
    EXPECT_THAT(failureOf<HeroPoolConfigTable>("1,1:2|1:3"), StartsWith("HeroPoolConfig:1: ItemId:"));
    // An empty key reads as 0, so the second line repeats the first.
    EXPECT_EQ(failureOf<PlayHeroCostTable>(",\n,"), "PlayHeroCost:2: the key 0 is repeated");
    // Decimal keys compare by value, not by their text.
    EXPECT_EQ(failureOf<DamageColorConfigTable>("0.5,\n0.50,"), "DamageColorConfig:2: the key 0.5 is repeated");
    // An empty number cell passes as 0 in a row table, as in the ",," cases, but a number constant
    // that is listed must have a value.
    EXPECT_THAT(failureOf<GamePlayConst>("#\nGridSizeCol,,note"), StartsWith("GamePlayConst:2: GridSizeCol:"));
    EXPECT_EQ(failureOf<GamePlayConst>("Odd,1,\nOdd,2,"), "GamePlayConst:2: the key Odd is repeated");
}

TEST_F(TableFormat, AMissingRowIsNoneUntilItIsUsed) {
    // The parsed table is a temporary that is gone after this statement, so the later error text
    // must not depend on it.
    const auto row = parse<GuideIdConfigTable>("guide-1,,,").GetRowData("guide-2");
    EXPECT_FALSE(row);
    EXPECT_THAT(messages, ElementsAre("Can't get row data by key:guide-2 Config:GuideIdConfig"));
    EXPECT_THAT([&] { return row->Des; }, ThrowsMessage<Error>(HasSubstr("GuideIdConfig row guide-2")));
    // A key read from another table's cell: the use names that cell, where the fault lies.
    const auto named = parse<GuideIdConfigTable>("guide-1,,,").GetRowData("guide-3", "GuideConfig row 4, Next");
    EXPECT_THAT([&] { return named->Des; },
                ThrowsMessage<Error>(HasSubstr("GuideIdConfig row guide-3, which GuideConfig row 4, Next names")));
}

TEST_F(TableFormat, ConstantsIgnoreUnknownKeysAndKeepInitialValues) {
    // The blank before GridSizeCol makes it an unknown name, so its x is not read as a number and
    // the field keeps 0.
    const auto play = parse<GamePlayConst>("GridSizeRow,6,rows,more\n GridSizeCol,x,\nDefaultHeroIds,1001||1002|,");
    EXPECT_EQ(play.GridSizeRow, 6);
    EXPECT_EQ(play.GridSizeCol, 0);
    EXPECT_THAT(play.DefaultHeroIds, ElementsAre(1001, 1002));

    const auto tasks = parse<TaskConstConfig>("TaskAdText,,\nTaskRefresh,1:2|bad|3:4,");
    // A listed but empty text is "", which differs from a text that is not listed at all.
    EXPECT_EQ(tasks.TaskAdText, "");
    EXPECT_EQ(tasks.TaskCompleteBoxText, std::nullopt);
    EXPECT_EQ(tasks.TaskRefresh, (IntMap{{1, 2}, {3, 4}}));
}

TEST_F(TableFormat, AShortLineDiscardsEveryConstant) {
    // The second line has two cells, one too few. The 6 already read from the first line is given
    // up as well.
    EXPECT_EQ(parse<GamePlayConst>("GridSizeRow,6,rows\nGridSizeCol,5").GridSizeRow, 0);
    EXPECT_THAT(messages, ElementsAre("GamePlayConst:2: CommonConst列数不符"));
}

TEST_F(TableFormat, LayoutsWithoutAFileParseASampleLine) {
    const char* wave = "1,10,2,0,3_4|5_6,1001:5:0|1002:1:3,1001:1:2:3,1.5,2,mat=1_5,7";
    EXPECT_THAT(parse<NChapterWave_2Table>(wave).GetRowData(1)->EnemyGroup, SizeIs(2));
    EXPECT_EQ(parse<NChapterWave_3Table>(wave).GetRowData(1)->TotalExp, 7);
    const auto enemies = parse<LevelEnemyConfigTable>("1,10,0,1,a,1001:5,c,d,e,1.5,2,0.1,0.2,mat=1_5,7,icon,name");
    EXPECT_EQ(enemies.GetRowData(1)->EnemyGroup, "1001:5");
    EXPECT_EQ(enemies.GetRowData(1)->ChatName, "name");
}

}  // namespace
}  // namespace game
