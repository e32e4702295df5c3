/*
 * Reads numbers, flags, colours and vectors from text. The number readers ask a parser for an
 * optional and turn an empty one into 0, so a caller can't tell unreadable text from a written
 * zero. `ConvertInt2` and `String2Vector3` build on them and share that rule.
 */
#include "util/commonfun/conversions.h"

#include <utility>

#include "engine/base/parse.h"
#include "util/commonfun/unicode_text.h"

namespace game::Commonfun {

int ConvertInt(std::string_view str) {
    if (str.empty()) return 0;
    if (const auto value = tryParseInt(str)) return *value;
    logError("--(⊙︿⊙)--<string>强转<int>失败  string = {}", str);
    return 0;
}

std::uint32_t ConvertUint(std::string_view str) {
    const auto value = tryParseLong(str);
    // The text is read as a wider number first, so "-1" and "4294967296" can be read but are out
    // of range, and give 0 with the error.
    if (value && std::in_range<std::uint32_t>(*value)) return static_cast<std::uint32_t>(*value);
    logError("--(⊙︿⊙)--<string>强转<uint>失败");
    return 0;
}

std::int64_t ConvertLong(std::string_view str) {
    return tryParseLong(str).value_or(0);
}

float Convertfloat(std::string_view str) {
    if (const auto value = tryParseFloat(replaceAll(str, ",", ""))) return *value;
    logError("尝试将 \"{}\" <string>强转<float>失败   ", str);
    return 0;
}

double ConvertDouble(std::string_view str) {
    if (const auto value = tryParseDouble(replaceAll(str, ",", ""))) return *value;
    logError("--(⊙︿⊙)--<string>强转<double>失败");
    return 0;
}

bool ConvertBool(std::string_view str) {
    return str == "1";
}

int ConvertInt2(const FormatArg& obj) {
    return ConvertInt(obj.text());
}

Color ConvertStringToColor(std::string_view code) {
    const std::u16string units = toUtf16(code);
    // Counted in UTF-16 units: a bracket, six digits, a bracket. "[ff8000]" becomes "#ff8000"; a
    // bare "ff8000" has 6 units and gives white.
    if (units.size() != 8) return kWhite;
    return Color::fromHtml("#" + toUtf8(units.substr(1, 6))).value_or(kWhite);
}

Vec3 String2Vector3(std::string_view x, std::string_view y, std::string_view z) {
    return {Convertfloat(x), Convertfloat(y), Convertfloat(z)};
}

}  // namespace game::Commonfun
