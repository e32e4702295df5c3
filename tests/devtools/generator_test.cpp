/*
 * Checks the generators as functions from sheets, names and cells to lines of text; none of the
 * generated source is compiled or run. One table covers how a cell is written for its type.
 * Another looks for one telling fragment in each generated source and compares its counts of
 * opening and closing braces. The asset test also ties an asset to its script's meta, as both must
 * carry the same guid for the same class name.
 */
#include "devtools/generator/data_asset.h"
#include "devtools/generator/loader_script.h"
#include "devtools/generator/screen_scripts.h"
#include "devtools/generator/settings_script.h"
#include "devtools/generator/table_script.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "support/engine_test.h"

namespace game::Commonfun {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using GeneratorTest = EngineTest;

// Captions, field names, types and one row of values, matched by position. The quotes in the first
// caption are what the escaped Header check below relies on.
const Sheet kSwords{{"The \"id\"", "Costs in $"}, {"m_Id", "cost"}, {"int", "float"}, {"1", "2.5"}};

TEST_F(GeneratorTest, CellsAreWrittenByTheirType) {
    // Lists of int become eight hex digits a number, lowest byte first, so 256 is 00010000 and -1
    // is FFFFFFFF. Missing vector parts are filled with 0, and an element type with no list form
    // joins to an empty text.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"int", "", "   - K: 0"},
        {"float", "1.50", "   - K: 1.5"},
        {"bool", "yes", "   - K: yes"},
        {"Vector3", "1,2", "   - K: {x: 1, y: 2, z: 0}"},
        {"List<int>", "1,-1,256", "   - K: 01000000FFFFFFFF00010000"},
        {"List<bool>", "1,0,2", "   - K: 010000"},
        {"List<float>", "", "   - K: []"},
        {"List<string>", "", "   - K: []"},
        {"List<string>", "a,\"b,c\"", "   - K:\n    - a\n    - b,c"},
        {"List<Vector2>", "1,2,3", "   - K:\n    - {x: 1, y: 2}\n    - {x: 3, y: 0}"},
        {"List<Color>", "1", ""},
    };
    for (const auto& [type, cell, lines] : cases) EXPECT_EQ(join(LineToList({"K"}, {type}, {cell}), "\n"), lines);
    // Fewer cells than fields must throw, not yield a shorter row.
    EXPECT_THROW(LineToList({"A", "B"}, {"int", "int"}, {"1"}), Error);
}

TEST_F(GeneratorTest, AnAssetHoldsItsSheetsAndItsClassesGuid) {
    // The second sheet has values only, so 7 and 8 are written under the first sheet's names and
    // types.
    EXPECT_THAT(
        ResloveDataMul({kSwords, {{}, {}, {}, {"7", "8"}}}),
        ElementsAre("  - list:", "   - m_Id: 1", "     cost: 2.5", "  - list:", "   - m_Id: 7", "     cost: 8"));
    // A fixed guid also shows a change made to both writers alike, which comparing them with each
    // other would miss.
    const auto hasGuid = Contains(HasSubstr("guid: 900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_THAT(WriteDataAsset("abc"), hasGuid);
    EXPECT_THAT(WriteCSScriptMeta("abc"), hasGuid);
}

TEST_F(GeneratorTest, SourceTextsAreFilledInAndClosed) {
    // Each call of WirthLoadContent2 also adds the call of its new function here. The loader's
    // text stays open until the test appends the last brace.
    TextList calls;
    TextList loader = WirthLoadContent1();
    loader += WirthLoadContent2("Index", "Res/Hero/Icons", calls);
    loader += WirthLoadContent2("Atlas", "Res/SpriteAtlas/Shop.atlas", calls);
    loader.push_back("}");
    EXPECT_THAT(calls, ElementsAre("HeroIcons();", "SpriteAtlasShop();"));
    // The type is matched despite its space and capitals, while the row of an unlisted type is
    // dropped.
    const TextList settings = WriteLocalData({{"Spot", " VECTOR3", "1,2", ""}, {"Odd", "long", "1", ""}});
    EXPECT_THAT(settings, Not(Contains(HasSubstr("Odd"))));

    const std::pair<TextList, const char*> cases[] = {
        {loader, "\"AbIndex/HeroIcons.asset\""},
        {settings, R"(<Vector3>("LocalKeySpot", new Vector3(1f, 2f, 0f)))"},
        {WriteCSScript(kSwords, "Sword", 2), "public float cost; // Costs in $"},
        {WriteCSScript(kSwords, "Sword", 2), R"([Header("The \"id\"")])"},
        {WriteDemoCSScriptMain("Shop"), "ResourceId.Shop"},
        {WriteDeleteInstance("Shop"), "class Shop "},
        {CreateScript1("Shop"), "class ShopCreate "},
        {WriteDemoCSScriptEvent("Shop"), "\"ShopEventGroup\""},
        {WriteDemoCSScriptBtn("Shop"), "class Shop "},
    };
    for (const auto& [lines, part] : cases) {
        const std::string text = join(lines, "\n");
        EXPECT_THAT(text, HasSubstr(part));
        EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(text, '}')) << text;
    }
}

}  // namespace
}  // namespace game::Commonfun
