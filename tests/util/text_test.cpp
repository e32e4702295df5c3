/*
 * Checks the text helpers: formulas, request encryption, cutting and replacing, strict reading of
 * numbers and names, digests, and records that list their own fields. Bad input is tested beside
 * good input, because some helpers throw an Error while others return an empty or default value.
 * The encryption key is shared state, so its test sets the key before it calls the cipher.
 */
#include "core/prelude.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "util/aes.h"
#include "util/color_extend.h"
#include "util/engine_extend.h"
#include "util/formula.h"
#include "util/reflection_tools.h"
#include "util/string_extend.h"
#include "util/text_tools.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TextTest = EngineTest;

TEST_F(TextTest, FormulasFollowTheirOwnPrecedence) {
    // The remainder binds tighter than the product: 2*7%4 is 2 * 3 = 6, not 14 % 4 = 2. It keeps
    // the sign of the left side. Values are decimals, so 0.1+0.2 is exact and 1.5*2 keeps its
    // decimal place.
    const std::pair<const char*, const char*> cases[] = {
        {"2+3*4", "14"},  {"(1+2)*3", "9"}, {"2*((3)+4)", "14"}, {"2*7%4", "6"},      {"-7%3", "-1"},
        {"10-4-3", "3"},  {"8/4/2", "1"},   {"(-3)*2", "-6"},    {"0.1+0.2", "0.3"},  {"1.5*2", "3.0"},
        {"1.2.3+1", "1"}, {"(2)(3)", "0"},  {"7(2)+1", "3"},     {"150*2-150", "150"}};
    for (const auto& [formula, value] : cases) EXPECT_EQ(Tools::stringToFormula(formula).toString(), value) << formula;

    // Spaces are refused too, and so is a minus after an operator unless it stands in brackets.
    // The last formula doubles the largest decimal and overflows.
    for (const char* invalid : {"", "2 + 3", "2+", "+3", "2*-3", "(2", "2)", "()", "4/0", "4%0", "mat+1",
                                "79228162514264337593543950335*2"}) {
        EXPECT_THROW(Tools::stringToFormula(invalid), Error) << invalid;
    }
}

// The cipher texts are those of: printf TEXT | openssl enc -aes-256-ecb -K KEY_IN_HEX -base64 -A
TEST_F(TextTest, RequestEncryptionAgreesWithOpenSsl) {
    AES::setAESKey("0123456789abcdef0123456789abcdef");
    // The address is split at the first question mark, and later ones belong to the data. The
    // cipher text is written in Base64, then each of its characters as a percent code:
    // %74%6b%6f%69 is tkoi.
    EXPECT_EQ(
        AES::EncryptURL("http://host/tune?app=gate&v=1.0?"),
        "http://host/tune?Encrypt=1&data=%74%6b%6f%69%33%35%35%57%75%4b%4b%77%46%4e%57%45%65%50%67%63%6a%67%3d%3d");
    // A whole block is followed by a whole block of padding.
    EXPECT_EQ(AES::AesEncrypt("app=gate&v=1.0?x", AES::AESKey()), "5p1RPi9zW6gh/oJRiQ6Nn3zqHvG98Y2QKeEhpnsTpG9=");
    EXPECT_EQ(AES::AesDecrypt("kz+9kUFi39+xmaa1ZyyBv1Ar7vpifh0o2V/ev+iHEvw="), R"({"config":{"名":"万"}})");

    for (const char* plain : {"http://host/tune", "?a=1", "http://host/tune?"})
        EXPECT_EQ(AES::EncryptURL(plain), plain);
    EXPECT_EQ(AES::AesDecrypt(""), std::nullopt);
    EXPECT_THROW(AES::AesDecrypt("not base64!"), Error);
    // The text below is the one encrypted above, and with another key it must fail rather than
    // yield garbage.
    AES::setAESKey(std::string(32, 'x'));
    EXPECT_THROW(AES::AesDecrypt("tkoi355WuKKwFNWEePgcjg=="), Error);
}

TEST_F(TextTest, PiecesAreFoundBetweenDelimiters) {
    // The delimiter that ends b also starts c. Were it used up by the first piece, c would be
    // lost.
    EXPECT_THAT(Tools::MidStrEx_New("a@b@c@d", "\\@", "\\@"), ElementsAre("b", "c"));
    // A piece may be empty or run over a line break, but ui_z has no closing comma and is left
    // out.
    EXPECT_THAT(Tools::MidStrEx_New("ui_1,ui_,ui_x\nui_y,ui_z", "ui_", ","), ElementsAre("1", "", "x\nui_y"));
    EXPECT_THAT(Tools::MidStrEx_New("no end", "no", ","), IsEmpty());

    // This cuts at the last delimiter, while deleteBeforeStr cuts at the first and keeps it.
    EXPECT_EQ(Tools::deleteStr("a/b/c", "/"), "a/b");
    EXPECT_EQ(Tools::deleteBeforeStr("a/b/c", "/"), "/b/c");
    EXPECT_EQ(Tools::deleteBeforeStr("abc", "/"), "abc");
    EXPECT_EQ(Tools::replaceDialog("Hi NAME, name", "name", "Bo"), "Hi Bo, Bo");
    EXPECT_TRUE(Tools::Contains("MatLimit", "limit"));
    EXPECT_FALSE(Tools::Contains("MatLimit", "limit", StringComparison::Ordinal));
}

TEST_F(TextTest, NumbersAndNamesAreReadStrictly) {
    EXPECT_EQ(Tools::tranLateVersion("1.2.3"), 1.23f);
    EXPECT_EQ(Tools::tranLateVersion("2"), 2);
    // Dots after the first are dropped and the rest is read as one number, so 1.10 counts as 1.1.
    EXPECT_LT(Tools::tranLateVersion("1.10"), Tools::tranLateVersion("1.9"));
    EXPECT_THAT(Tools::transArr("1_-2_3", '_'), ElementsAre(1, -2, 3));
    EXPECT_THROW(Tools::transArr("1__3", '_'), Error);

    using EngineExtend::AnchorPresets;
    EXPECT_EQ(Tools::converToEnum<AnchorPresets>("StretchAll"), AnchorPresets::StretchAll);
    EXPECT_THROW(Tools::converToEnum<AnchorPresets>("stretchall"), Error);

    using namespace StringExtend;
    // A separator given as a string drops empty pieces; given as a character, it keeps them.
    EXPECT_THAT(SplitStringToStringList("a|b||c", "|"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(SplitStringToStringList("a|b||c", '|'), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(SplitStringToIntList("", ':'), IsEmpty());
    EXPECT_EQ(Append(Append("day ", 3), "!"), "day 3!");
    EXPECT_EQ(ColorExtend::ToColor("mauve"), kWhite);
}

TEST_F(TextTest, FilesAndTextsHaveTheSameDigest) {
    const TempFolder folder;
    folder.write("abc.txt", "abc");
    EXPECT_EQ(Tools::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Tools::BuildFileMd5(folder.path() / "abc.txt"), Tools::GetMD5("abc"));
    EXPECT_THROW(Tools::BuildFileMd5(folder.path() / "none.txt"), Error);
}

// A record that holds another of its own kind, so that a copy can be tested for depth.
struct Tree {
    int height = 0;
    std::string name;
    std::shared_ptr<Tree> branch;

    void fields(auto& f) {
        f("height", height);
        f("name", name);
        f("branch", branch);
    }
    // The value is computed on the spot, so a visitor gets a temporary here, not a member it could
    // write to as in fields.
    void properties(auto& f) { f("isTall", height > 10); }
};

TEST_F(TextTest, RecordsAreCopiedDeeplyAndListed) {
    Tree tree{3, "oak", std::make_shared<Tree>()};
    const Tree copy = Tools::Clone(tree);
    // Changes the original after copying: a shared branch would show 9 in the copy as well.
    tree.branch->height = 9;
    EXPECT_EQ(copy.name, "oak");
    EXPECT_EQ(copy.branch->height, 0);
    EXPECT_THAT(Tools::GetFields(&tree), ElementsAre("height", "name"));
    EXPECT_THAT(Tools::GetProperties(&tree), ElementsAre("isTall"));
    // The type is spelled out because it can't be deduced from nullptr.
    EXPECT_THAT(Tools::GetFields<Tree>(nullptr), IsEmpty());
}

}  // namespace
}  // namespace game
