/*
 * Turns the text of one table cell into a typed value by splitting it at a separator and parsing
 * the pieces. Of the two helpers, piecesOf throws when pieces are lacking, while parsePair falls
 * back to zeros. The grant formula check stores nothing: it does a trial calculation, so that a
 * bad formula fails while its column is still known.
 */
#include "config/cells.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "util/formula.h"
#include "util/text_tools.h"

namespace game {
using namespace engine;

namespace {

// The count is a minimum. Extra pieces are returned too, which lets BuffResistanceInfo find its
// optional ones.
std::vector<std::string> piecesOf(std::string_view text, char separator, std::size_t needed) {
    auto pieces = split(text, separator);
    if (pieces.size() < needed) fail("\"{}\" needs {} pieces joined by \"{}\"", text, needed, separator);
    return pieces;
}

// A wrong number of pieces, as in "5", gives zeros in silence. Two pieces that don't both parse,
// as in "3_x", give zeros and a warning.
template <class Pair>
Pair parsePair(std::string_view text, std::string_view separator, auto tryParse) {
    const auto pieces = split(text, separator);
    if (pieces.size() != 2) return {};
    const auto first = tryParse(pieces[0]);
    const auto second = tryParse(pieces[1]);
    if (first && second) return {*first, *second};
    logWarning("\"{}\" is no pair of numbers", text);
    return {};
}

}  // namespace

// The order of the tests matters: matlimit and matcd both contain mat, so testing for mat first
// would hide them.
std::string wordOfGrantFormula(std::string_view formula) {
    if (Tools::Contains(formula, "limit")) return "matlimit";
    if (Tools::Contains(formula, "cd")) return "matcd";
    if (Tools::Contains(formula, "mat")) return "mat";
    fail("The grant formula \"{}\" has none of the words mat, matcd and matlimit", formula);
}

void checkGrantFormula(std::string_view column, std::string_view text) {
    if (text.empty()) return;
    for (const std::string& formula : split(text, '_')) {
        try {
            const std::string word = wordOfGrantFormula(formula);
            // Zeros as long as the word keep every character where the file has it, so that a message's place holds.
            const std::string worked = Tools::replaceDialog(formula, word, std::string(word.size(), '0'));
            try {
                Tools::stringToFormula(worked);
            } catch (const Error& error) {
                // A message that quotes the zeroed text, such as "000+30", gets the file's
                // "mat+30" back. The outer catch then puts the column in front.
                fail("{}", replaceAll(error.what(), fmt::format("\"{}\"", worked), fmt::format("\"{}\"", formula)));
            }
        } catch (const Error& error) {
            fail("{}: {}", column, error.what());
        }
    }
}

TransArrayInt TransArrayInt::Parse(std::string_view text) {
    TransArrayInt cell;
    if (isBlank(text)) return cell;
    for (const auto& piece : split(text, '_')) cell._data.push_back(parseInt(piece));
    return cell;
}

StringList StringList::Parse(std::string_view text) {
    if (isBlank(text)) return {};
    return {{split(text, '#')}};
}

TransVersion TransVersion::Parse(std::string_view text) {
    if (isBlank(text)) return {};
    // For 1.2.3 the head is "1." and the tail "2.3" loses its point, which gives 1.23. Without a
    // point the head is the whole text and the tail is empty.
    const std::size_t point = std::min(text.find('.'), text.size() - 1) + 1;
    return {parseFloat(std::string(text.substr(0, point)) + replaceAll(text.substr(point), ".", ""))};
}

ColorConfig ColorConfig::Parse(std::string_view text) {
    const auto pieces = split(text, '|');
    if (pieces.size() != 3 && pieces.size() != 4) return {};
    try {
        const float alpha = pieces.size() == 4 ? parseFloat(pieces[3]) : 1;
        return {{parseFloat(pieces[0]), parseFloat(pieces[1]), parseFloat(pieces[2]), alpha}};
    } catch (const Error& error) {
        logError("Parsing color config failed with exception:{0}", error.what());
        return {};
    }
}

ColorHexConfig ColorHexConfig::Parse(std::string_view text) {
    const std::string html = text.starts_with('#') ? std::string(text) : fmt::format("#{}", text);
    return {Color::fromHtml(html).value_or(kWhite)};
}

RangeIntConfig RangeIntConfig::Parse(std::string_view text) {
    const auto pieces = piecesOf(text, contains(text, "|") ? '|' : ':', 2);
    return {{parseInt(pieces[0]), parseInt(pieces[1])}};
}

int RangeIntConfig::GetRandomValue() const {
    // The ends may stand in either order: 5|3 has a span of 3, so the remainder is 0 to 2 and the
    // result 3 to 5. The span needs 64 bits because the full int range has 2^32 values.
    const auto [low, high] = std::minmax(_range.x, _range.y);
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(sharedRandom().next() % span));
}

IntPair IntPair::Parse(std::string_view text, std::string_view separator) {
    return parsePair<IntPair>(text, separator, tryParseInt);
}

FloatPair FloatPair::Parse(std::string_view text) {
    return parsePair<FloatPair>(text, "_", tryParseFloat);
}

AttackResistanceInfo AttackResistanceInfo::Parse(std::string_view text) {
    if (isBlank(text)) return {};
    const auto pieces = piecesOf(text, ':', 2);
    return {static_cast<AttackAttributeType>(parseInt(pieces[0])), parseFloat(pieces[1])};
}

BuffResistanceInfo BuffResistanceInfo::Parse(std::string_view text) {
    if (isBlank(text)) return {};
    const auto pieces = piecesOf(text, ':', 3);
    BuffResistanceInfo info{static_cast<EnemyBuffType>(parseInt(pieces[0])), parseFloat(pieces[1]),
                            parseFloat(pieces[2])};
    // Optional pieces go by position, so a minimum can only follow a maximum.
    if (pieces.size() > 3) info.DurationRatioMax = parseFloat(pieces[3]);
    if (pieces.size() > 4) info.DurationRatioMin = parseFloat(pieces[4]);
    return info;
}

EnemyGroupInfo EnemyGroupInfo::Parse(std::string_view text) {
    const auto pieces = piecesOf(text, ':', 3);
    // The cell gives the count before the delay, unlike the struct: 7:5:2 is five of enemy 7 with
    // a delay of 2.
    return {.ID = parseInt(pieces[0]), .Delay = parseFloat(pieces[2]), .Count = parseInt(pieces[1])};
}

FixedEnemyInfo FixedEnemyInfo::Parse(std::string_view text) {
    const auto pieces = piecesOf(text, ':', 4);
    // The delay comes last in the cell: 7:1.5:2:10 is enemy 7 at (1.5, 2) with a delay of 10.
    return {parseInt(pieces[0]), parseFloat(pieces[3]), {parseFloat(pieces[1]), parseFloat(pieces[2])}};
}

}  // namespace game
