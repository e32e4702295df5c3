/*
 * Turns rich text into measured pieces and sets them into lines inside a box. measureText gives
 * letters, pictures and newlines their size and advance at full font size; layOutText then looks
 * for a font size that fits, breaks the pieces into lines and places the visible ones. Trying a
 * smaller size doesn't measure again: the same pieces are broken in a box enlarged by the same
 * ratio, and the result is scaled back at the end. So the pieces must have been measured at
 * style.size.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace engine {

namespace {
// A box made to a text's preferred size must hold it, whatever rounding has done on the way.
constexpr float kSlack = 0.05f;
constexpr std::u32string_view kNeverFirst = U",.!?:;%)]，。、！？：；）】》」』”’…％～";
constexpr std::u32string_view kNeverLast = U"([+（【《「『“‘";

// The pieces from begin up to, but not including, end. Blanks at the end of a line are among them
// but not in the width; a newline that ends the line is in neither.
struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
    float fontSize = 0;  // Of its largest piece.
};

// The height includes the gaps between lines but none after the last. splitsWord tells that a line
// had to end where no break is allowed, which fitsIn refuses, so a smaller size is tried first.
struct Lines {
    std::vector<Line> lines;
    Vec2 size{};
    bool splitsWord = false;
};

bool isSpace(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

// Pictures are left out, so that one next to a number or a Latin word isn't parted from it.
bool isIdeographic(char32_t code) {
    return code >= 0x2E80 && code != RichCharacter::kPicture;
}

// The tests for blanks come first: blanks stay at the end of a line, and after one even a mark
// from kNeverFirst may begin the next. A hyphen lets a line break in "well-known" but not in
// "3-4".
bool mayBreakBetween(char32_t before, char32_t after) {
    if (isSpace(after)) return false;
    if (isSpace(before)) return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return isIdeographic(before) || isIdeographic(after) || (before == U'-' && after >= U'A');
}

// Fills `line` from its beginning, and gives the index at which the next one begins.
std::size_t fillLine(const std::vector<TextPiece>& pieces, float width, Line& line, bool& splitsWord) {
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (; line.end < pieces.size(); ++line.end) {
        const TextPiece& piece = pieces[line.end];
        if (piece.code == U'\n') return line.end + 1;
        if (line.end > line.begin) {
            // A copy of the line as it was before this piece, so that going back to it also
            // restores the width and font size.
            if (mayBreakBetween(pieces[line.end - 1].code, piece.code)) atLastBreak = line;
            pen += piece.kerning;
        }
        pen += piece.advance;
        // A blank moves the pen but can't overflow the line. It counts in the width only once
        // something visible follows.
        if (isSpace(piece.code)) continue;
        // The first piece stays however wide it is. Otherwise the line would be empty and
        // breakLines would never get past it.
        if (pen > width + kSlack && line.end > line.begin) {
            splitsWord |= !atLastBreak;
            line = atLastBreak.value_or(line);
            return line.end;
        }
        line.width = pen;
        line.fontSize = std::max(line.fontSize, piece.size);
    }
    return line.end;
}

float gapBelow(const Line& line, const TextStyle& style) {
    return line.fontSize * Font::kLineHeight * (style.lineSpacing - 1);
}

Lines breakLines(const std::vector<TextPiece>& pieces, const TextStyle& style, float width) {
    if (!style.wrap) width = std::numeric_limits<float>::infinity();
    Lines result;
    for (std::size_t next = 0; next < pieces.size();) {
        Line line{next, next};
        next = fillLine(pieces, width, line, result.splitsWord);
        // A line of nothing but blanks, or a bare newline, has no visible piece to give it a
        // height.
        if (line.fontSize == 0) line.fontSize = pieces[line.begin].size;
        if (!result.lines.empty()) result.size.y += gapBelow(result.lines.back(), style);
        result.size = {std::max(result.size.x, line.width), result.size.y + line.fontSize * Font::kLineHeight};
        result.lines.push_back(line);
    }
    return result;
}

// The air above the first line and below the last may stick out of the box.
bool fitsIn(const Lines& lines, Vec2 box) {
    if (lines.lines.empty()) return true;
    const float air = (lines.lines.front().fontSize + lines.lines.back().fontSize) * (Font::kLineHeight - 1) / 2;
    return !lines.splitsWord && lines.size.x <= box.x + kSlack && lines.size.y - air <= box.y + kSlack;
}

// The largest whole size that fits, or the smallest allowed.
float fittedSize(const std::vector<TextPiece>& pieces, const TextStyle& style, Vec2 box) {
    const auto fitsAt = [&](float size) {
        const Vec2 room = box * (style.size / size);
        return fitsIn(breakLines(pieces, style, room.x), room);
    };
    if (style.minSize <= 0 || style.minSize >= style.size || fitsAt(style.size)) return style.size;
    // The range is halved while tooLarge is known not to fit. Between 10.2 and 11.5 the middle
    // rounds down to 10, below the minimum, so 11 is tried instead. If nothing fits, minSize comes
    // back all the same.
    float fitting = style.minSize;
    for (float tooLarge = style.size; tooLarge - fitting > 1;) {
        const float middle = std::max(std::floor((fitting + tooLarge) / 2), std::floor(fitting) + 1);
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

// Both kinds of alignment run start, middle, end.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // Gives 0, 0.5 and 1, which rests on the order of the enumerators.
    return static_cast<float>(alignment) / 2;
}
}  // namespace

std::vector<TextPiece> measureText(std::string_view richText, float size) {
    Font& font = global<Font>();
    std::vector<TextPiece> pieces;
    for (const RichCharacter& character : parseRichText(richText, size)) {
        TextPiece piece{.code = character.code, .color = character.color, .size = character.size};
        if (!character.picture.empty()) {
            if (!contain("a picture in a text", [&] { piece.picture = assets().load<Sprite>(character.picture); }))
                continue;
            // At size 40, a picture of 60 by 30 becomes 44 high and 88 wide.
            piece.advance = piece.size * TextPiece::kPictureHeight * piece.picture->size().x / piece.picture->size().y;
        } else if (character.code != U'\n') {
            piece.glyph = font.glyph(character.code, character.bold, character.italic);
            piece.advance = piece.size * piece.glyph.advance;
            if (!pieces.empty()) piece.kerning = piece.size * font.kerning(pieces.back().code, character.code);
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

Vec2 textExtent(const std::vector<TextPiece>& pieces, const TextStyle& style, float width) {
    return breakLines(pieces, style, width).size;
}

TextLayout layOutText(const std::vector<TextPiece>& pieces, const TextStyle& style, Vec2 box) {
    if (!(style.size > 0)) return {};
    const float fontSize = fittedSize(pieces, style, box);
    // Shrunken text is laid out at full size in a box that much larger.
    const float scale = fontSize / style.size;
    const Vec2 room = box / scale;
    const Lines lines = breakLines(pieces, style, room.x);
    TextLayout layout{{}, static_cast<int>(lines.lines.size()), fontSize, lines.size * scale, fitsIn(lines, room)};

    // Heights run upward from the bottom of the box. With room for 100 and lines of 60 in all, the
    // first line starts at 100, 80 or 60 for top, middle and bottom.
    float top = room.y - (room.y - lines.size.y) * shareBefore(style.valign);
    for (const Line& line : lines.lines) {
        // Capitals, with their shadow, sit in the very middle of a line, so that a caption is centred on its button.
        const float drop = (Font::kLineHeight + Font::kCapHeight - style.shadow) / 2;
        Vec2 pen{(room.x - line.width) * shareBefore(style.align), top - line.fontSize * drop};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Must add up as in fillLine, or the line's width would be wrong for aligning it:
            // skipped blanks count, the first piece's kerning doesn't.
            if (i > line.begin) pen.x += pieces[i - 1].advance + pieces[i].kerning;
            if (isSpace(pieces[i].code)) continue;
            TextPiece& placed = layout.pieces.emplace_back(pieces[i]);
            placed.pen = pen * scale;
            placed.size *= scale;
            placed.advance *= scale;
        }
        top -= line.fontSize * Font::kLineHeight + gapBelow(line, style);
    }
    return layout;
}

}  // namespace engine
