/*
 * Converts between UTF-8 and UTF-16 with ICU and builds two text functions on that. Both widen the
 * source to code units, work through these one at a time and convert the result back.
 */
#include "util/commonfun/unicode_text.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <charconv>
#include <memory>
#include <optional>

#include "engine/base/error.h"

namespace game {
namespace {

constexpr std::size_t kEscapeLength = 6;

std::optional<char16_t> escapedUnit(std::u16string_view text) {
    // The length is checked before the digits are cut out.
    if (!text.starts_with(u"\\u") || text.size() < kEscapeLength) return std::nullopt;
    const std::string digits = toUtf8(text.substr(2, 4));
    const char* const end = digits.data() + digits.size();
    std::uint16_t unit = 0;
    // Parsing must use up all four digits. In "12g4" it stops at the g, so the text isn't an
    // escape and is kept as written.
    if (std::from_chars(digits.data(), end, unit, 16).ptr != end) return std::nullopt;
    return unit;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string toUtf8(std::u16string_view units) {
    std::string text;
    icu::UnicodeString(units.data(), static_cast<int>(units.size())).toUTF8String(text);
    return text;
}

std::string Commonfun::Static_Unicode2String(std::string_view source) {
    const std::u16string units = toUtf16(source);
    // Collected as units and converted at the end, so two escapes that are the halves of one
    // character join up. What an escape yields is not scanned again.
    std::u16string plain;
    for (std::u16string_view rest = units; !rest.empty();) {
        const std::optional<char16_t> escaped = escapedUnit(rest);
        plain += escaped.value_or(rest.front());
        rest.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return toUtf8(plain);
}

std::string ChineseStringUtility::ToTraditional(std::string_view source) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Transliterator> mapping(
        icu::Transliterator::createInstance("Hans-Hant", UTRANS_FORWARD, status));
    // Must come before the first use, because ICU returns no object on failure.
    if (U_FAILURE(status)) engine::fail("no mapping to traditional Chinese: {}", u_errorName(status));

    std::u16string units = toUtf16(source);
    for (char16_t& unit : units) {
        icu::UnicodeString character(unit);
        mapping->transliterate(character);
        // A result of another length is dropped and the unit stays, which keeps positions in the
        // text valid.
        if (character.length() == 1) unit = character[0];
    }
    return toUtf8(units);
}

}  // namespace game
