/*
 * Checks rich text parsing, line breaking, font shrinking, drawing and localized strings. The text
 * tests share one block, whose text and style are replaced before it is measured or laid out, so a
 * measurement of one text can serve as the width for the next. The localization tests write their
 * own word tables to a temporary folder and open it as the content.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/text/localized_text.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TextTest : public EngineTest {
protected:
    // Returns the shared block, so a later call changes what an earlier result refers to.
    TextBlock& set(std::string_view text, const TextStyle& style = {}) {
        block.setText(text);
        block.setStyle(style);
        return block;
    }

    // Without blanks, and with a bar where a line ends.
    std::u32string lines(std::string_view text, float width) {
        std::u32string result;
        std::optional<float> baseline;
        for (const TextPiece& piece : set(text).layout({width, 500}).pieces) {
            // A change of baseline marks a new line, so an empty line in between wouldn't add a
            // bar of its own.
            if (baseline && piece.pen.y != baseline) result += U'|';
            baseline = piece.pen.y;
            result += piece.code;
        }
        return result;
    }

    TextBlock block;
};

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
    // The tags close one colour more than they open; the extra one is dropped without showing up
    // as text. Half of 40 gives the size of 20 expected below.
    const auto text =
        parseRichText("a<color=#ff0042>b<size=50%><color=yellow>c</color>d</size></color></color><sprite=3>", 40);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[2].color, kYellow);
    EXPECT_EQ(text[3].color, text[1].color);
    EXPECT_EQ(text[3].size, 20);
    EXPECT_EQ(text[4].color, std::nullopt);
    EXPECT_EQ(text[4].picture, "Art/Text/sprite_3");
    // A known tag disappears, while one with an unusable value and a lone bracket stay as written.
    EXPECT_EQ(plainText("1 < 2 <b>万</b><size=big> <"), "1 < 2 万<size=big> <");
    // The cut-off two-byte sequence and the stray byte give one question mark each.
    EXPECT_EQ(lines("a\xE4\xB8 \xFF", 500), U"a??");
}

TEST_F(TextTest, LinesBreakWhereEachLanguageAllows) {
    // The middle text sets the width by its own measure, which keeps the cases independent of font
    // metrics. Words move down whole and may break after a hyphen; a word with no such place is
    // split. A Chinese comma can't start a line, so it takes the character before it along, and
    // "150%" stays together.
    const struct {
        const char* text;
        const char* asWideAs;
        std::u32string expected;
    } cases[] = {
        {"one two three", "one two", U"onetwo|three"},
        {"one two three", "one two thre", U"onetwo|three"},
        {"a well-armed foe", "a well-arm", U"awell-|armedfoe"},
        {"aaaaa", "aaa", U"aaa|aa"},
        {"one\ntwo", "one two three", U"one|two"},
        {"召唤英雄守护", "召唤英雄", U"召唤英雄|守护"},
        {"召唤英雄，守护", "召唤英雄", U"召唤英|雄，守护"},
        {"提高150%攻击", "提高150", U"提高|150%攻|击"},
    };
    for (const auto& [text, asWideAs, expected] : cases)
        EXPECT_EQ(lines(text, set(asWideAs).preferredWidth()), expected) << text;
    // The empty line counts as a full one, at the default size of 36.
    EXPECT_FLOAT_EQ(set("a\n\nb").preferredHeight(500), 3 * 36 * Font::kLineHeight);
}

TEST_F(TextTest, ShrinksNoFurtherThanItMustAndNeverSplitsAWordToFit) {
    const float width = set("Upgrade", {.size = 31}).preferredWidth();
    // The width fits the word at exactly 31, so a smaller result would mean shrinking too far, and
    // a second line would mean the word was split.
    const TextLayout& shrunk = set("Upgrade", {.size = 60, .minSize = 20}).layout({width, 500});
    EXPECT_EQ(shrunk.fontSize, 31);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_EQ(block.layout({900, 45}).fontSize, 45);
    EXPECT_FALSE(block.overflows({900, 45}));
    // The minimum size wins over the box, and the text then overflows.
    EXPECT_EQ(block.layout({900, 5}).fontSize, 20);
    EXPECT_TRUE(block.overflows({900, 5}));
}

TEST_F(TextTest, ACaptionIsCentredOnItsBoxAndReusesItsGlyphs) {
    Atlas atlas;
    atlas.beginFrame(1);
    DrawList list;
    list.begin(atlas, {400, 200});
    set("HOH", {.size = 60, .outline = TextStyle::kOutline, .shadow = TextStyle::kShadow})
        .draw(list, {0, 0, 400, 200}, kWhite);
    // Starting from the opposite extremes lets the first corner set both bounds.
    Vec2 low(400), high(0);
    for (const auto& corner : list.vertices()) {
        low = glm::min(low, {corner.x, corner.y});
        high = glm::max(high, {corner.x, corner.y});
    }
    EXPECT_LE(glm::distance((low + high) / 2.0f, Vec2(200, 100)), 1.5f);

    // Empties the uploads of the first draw, so anything found after the second would be a glyph
    // drawn anew, despite the new place and colour.
    atlas.takePatches();
    block.draw(list, {7, 9, 400, 200}, kRed);
    EXPECT_TRUE(atlas.takePatches().empty());
}

TEST_F(TextTest, WhatIsMissingIsNamedOnceAndTheRestIsShown) {
    EXPECT_EQ(lines("∞万亿兆×", 900), U"∞万亿兆×");
    // Both unknown characters keep a piece, the absent picture gets none, and the exclamation mark
    // makes three.
    EXPECT_EQ(set("\U0010FFFD\U0010FFFD<sprite=Art/nothing>!").layout({900, 90}).pieces.size(), 3u);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("U+10FFFD"), HasSubstr("Art/nothing")));
}

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        // Words is spread over two files to show that a table gathers its whole folder.
        write("Words/a.xml", R"(<texts><text key="stage" en="Stage {lv}: {0}" zh-CN="第{lv}关：{0}"/></texts>)");
        write("Words/b.xml",
              R"(<texts><text key="marsh" en="Marsh" zh-CN="沼泽"/><text key="two" en="a\nb"/></texts>)");
        write("Broken/a.xml", "<texts>\n<text key='k' en='x' zh='y'/></texts>");
        assets().open(folder_);
    }
    ~LocalizationTest() override { std::filesystem::remove_all(folder_); }

private:
    void write(const std::string& file, std::string_view text) {
        const auto path = folder_ / "Localization" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The process id keeps test processes running side by side out of each other's folder.
    std::filesystem::path folder_ = testing::TempDir() + fmt::format("texts{}", getpid());
};

TEST_F(LocalizationTest, ABoundTextFollowsTheLanguageEvenWhileInactive) {
    const auto object = GameObject::create("Label");
    object->setActive(false);
    const auto bound = object->add<LocalizedText>();
    std::vector<std::string> shown;
    bound->onUpdate.add([&](std::string text) { shown.push_back(text); });
    bound->table = "Words";
    bound->key = "stage";
    bound->setVariable("lv", 1);
    bound->setVariable("lv", 3);
    bound->setVariable("0", NestedText{"Words", "marsh"});
    // The changes above show nothing by themselves here; this call brings the first text, with the
    // later value of lv.
    bound->refresh();
    // Taiwan's locale is served by zh-CN, and the nested text is looked up again in the new
    // language. French falls back to English below.
    localization().followSystem("zh_TW.UTF-8");
    object->setActive(true);
    localization().followSystem("fr_FR");
    EXPECT_THAT(shown, ElementsAre("Stage 3: Marsh", "第3关：沼泽", "Stage 3: Marsh"));
}

TEST_F(LocalizationTest, GapsFallBackAndFaultsAreNamed) {
    Localization& texts = localization();
    texts.setLocale("zh-CN");
    // The entry has no Chinese, so English is used without an error, and its written backslash-n
    // becomes a line break.
    EXPECT_EQ(texts.text("Words", "two"), "a\nb");
    // An inserted value isn't searched for placeholders again, unknown ones stay as written, and
    // the unused c is ignored.
    EXPECT_EQ(texts.format("{a}{b} } {", {{"a", "{b}"}, {"c", 1}}), "{b}{b} } {");
    // The nested text gets lv, but its own {0} stays open; filling it with itself would never end.
    EXPECT_EQ(texts.format("{0}", {{"0", NestedText{"Words", "stage"}}, {"lv", 2}}), "第2关：{0}");
    EXPECT_EQ(texts.text("Words", "absent"), "absent");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent")));
    // The faulty file did no harm when the folder was opened; it is reported once its table is
    // asked for.
    EXPECT_THAT([&] { texts.table("Broken"); }, ThrowsMessage<Error>(HasSubstr("a.xml:2")));
    EXPECT_THROW(texts.table("Nowhere"), Error);
    EXPECT_THROW(texts.setLocale("fr"), Error);
}

}  // namespace
}  // namespace engine
