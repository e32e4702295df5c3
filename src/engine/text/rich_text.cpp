/*
 * Splits UTF-8 text with tags into characters that carry their own size, colour and style, or
 * strips the tags to leave plain text. Both loops offer the front of the text to Reader::takeTag()
 * first and take something else off it if that refuses, so they advance on each turn. The reader
 * holds the current style between calls, with stacks for size and colour and simple flags for bold
 * and italic. A tag that it doesn't understand stays in the text as ordinary characters.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <bit>

#include "engine/base/parse.h"
#include "engine/text/text_block.h"

namespace engine {

namespace {
constexpr std::pair<std::string_view, Color> kNamedColors[] = {{"white", kWhite},
                                                               {"black", kBlack},
                                                               {"grey", kGrey},
                                                               {"red", kRed},
                                                               {"green", kGreen},
                                                               {"yellow", kYellow},
                                                               {"cyan", kCyan},
                                                               {"blue", Color::fromRgb(0x0000FF)},
                                                               {"orange", Color::fromRgb(0xFF8000)},
                                                               {"purple", Color::fromRgb(0xA020F0)}};

// Names have to match exactly, in lower case. Everything else is left to the HTML notation.
std::optional<Color> parseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    return Color::fromHtml(value);
}

// With a base of 20, "150%" gives 30, "-4" gives 16 and "12" gives 12. The percent sign is tested
// before the leading sign, and a result below zero becomes zero.
std::optional<float> parseSize(std::string_view value, float base) {
    const bool percent = value.ends_with('%');
    const auto number = tryParseFloat(percent ? value.substr(0, value.size() - 1) : value);
    if (!number) return std::nullopt;
    const bool relative = value.starts_with('+') || value.starts_with('-');
    return std::max(0.0f, percent ? base * *number / 100 : relative ? base + *number : *number);
}

class Reader {
public:
    explicit Reader(float size) : sizes_{size} {}

    // Takes a tag off the front of the text, if one stands there.
    bool takeTag(std::string_view& text) {
        // Needs a text that isn't empty, which both loops check.
        if (text.front() != '<') return false;
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        // Without an equals sign the whole tag is the name and the value is empty. The limits on
        // both positions keep substr from starting past the end, which would throw.
        const std::size_t equals = std::min(tag.find('='), tag.size());
        std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
        // Quotes are optional. The length test keeps a single quote mark from counting as both the
        // opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // The text is shortened after the tag was accepted. In "1 < 2 <b>" the first "<" yields
        // the unknown name " 2 <b", so it is read as a character, and the real tag is still found
        // later.
        if (!apply(tag.substr(0, equals), value)) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    void add(char32_t code, std::string picture = {}) {
        characters.push_back({code, sizes_.back(), colors_.back(), bold_, italic_, std::move(picture)});
    }

    std::vector<RichCharacter> characters;

private:
    bool apply(std::string_view name, std::string_view value) {
        if (name == "b" || name == "/b") {
            // A flag, not a count: one closing tag ends bold however often it was opened.
            bold_ = name == "b";
        } else if (name == "i" || name == "/i") {
            italic_ = name == "i";
        } else if (name == "br") {
            add(U'\n');
        } else if (name == "sprite" && !value.empty()) {
            // A number is short for a numbered sprite, so "3" becomes "Art/Text/sprite_3". Another
            // value is used as the address itself.
            add(RichCharacter::kPicture, (tryParseInt(value) ? "Art/Text/sprite_" : "") + std::string(value));
        } else if (const auto color = name == "color" ? parseColor(value) : std::nullopt) {
            // A value that can't be read fails this condition and falls through to the end, which
            // leaves the tag visible in the text.
            colors_.push_back(color);
        } else if (const auto size = name == "size" ? parseSize(value, sizes_.front()) : std::nullopt) {
            // Relative sizes refer to the block's own size, not to the enclosing tag: 50% inside
            // 50% is still half, not a quarter.
            sizes_.push_back(*size);
        } else if (name == "/color") {
            // The first entry stays, so that add() has a value to read. A surplus closing tag is
            // accepted and has no effect.
            if (colors_.size() > 1) colors_.pop_back();
        } else if (name == "/size") {
            if (sizes_.size() > 1) sizes_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    std::vector<float> sizes_;
    // The empty first entry means that no tag has set a colour, and leaves the choice to whoever
    // draws the text.
    std::vector<std::optional<Color>> colors_{std::nullopt};
    bool bold_ = false;
    bool italic_ = false;
};
}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte tell the length: none for ASCII, two to four for a
    // longer sequence. A single one marks a continuation byte that stands where a character should
    // start.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    // Keeps the payload bits of the first byte; each further byte adds six. E5 A4 A9 goes from 0x5
    // to 0x164 to 0x5929.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte isn't taken, so a valid character right after a broken one is still
        // read.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::vector<RichCharacter> parseRichText(std::string_view text, float size) {
    Reader reader(size);
    while (!text.empty()) {
        if (reader.takeTag(text)) continue;
        const char32_t code = takeCharacter(text);
        // A tab is below the space in code, so the next line drops the tab itself, along with
        // other control characters except the line break.
        if (code == U'\t') reader.add(U' ');
        if (code >= U' ' || code == U'\n') reader.add(code);
    }
    return std::move(reader.characters);
}

std::string plainText(std::string_view richText) {
    Reader reader(0);
    std::string plain;
    while (!richText.empty()) {
        // The reader puts its line break into its own list, which isn't used here, so it has to be
        // added before the tag is taken.
        if (richText.starts_with("<br>")) plain += '\n';
        if (reader.takeTag(richText)) continue;
        // Copying single bytes works for UTF-8, as the byte of "<" doesn't occur inside a longer
        // sequence.
        plain += richText.front();
        richText.remove_prefix(1);
    }
    return plain;
}

}  // namespace engine
