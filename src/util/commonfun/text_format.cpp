/*
 * Turns single values into short texts for display. Lengths are counted in UTF-16 units, not
 * bytes, so a Chinese character usually counts as one. Most functions stand alone; the padding
 * ones share zeroPadded, and the colour text is built from the hexadecimal IntToString.
 */
#include "util/commonfun/text_format.h"

#include <sstream>

#include "util/commonfun/file_operations.h"
#include "util/commonfun/unicode_text.h"

namespace game::Commonfun {
namespace {

constexpr int kWordDigits = 8;

std::string zeroPadded(std::string_view text, int length) {
    // Zero or negative when the text is long enough, which then stays whole.
    const int missing = length - static_cast<int>(toUtf16(text).size());
    return std::string(std::max(missing, 0), '0').append(text);
}

}  // namespace

std::string IntToString(int value, int length) {
    return zeroPadded(std::to_string(value), length);
}

std::string IntToString(int i) {
    // As unsigned, -1 becomes "ffffffff".
    return fmt::format("{:02x}", static_cast<unsigned>(i));
}

std::string ConvertColorToString(Color color) {
    // A full channel is 255, so "ff". Alpha is left out.
    const auto pair = [](float channel) { return IntToString(toInt(channel * 255)); };
    return fmt::format("[{0}{1}{2}]", pair(color.r), pair(color.g), pair(color.b));
}

std::string FormatString(const FormatArg& content, int length) {
    if (length < 0) fail("a text cannot be {} long", length);
    std::u16string units = toUtf16(content.text());
    units.resize(length, u' ');
    return toUtf8(units);
}

std::string FormatSizeMB(std::int64_t size) {
    return toText(static_cast<float>(size) / 1024 / 1024, "0.00") + "MB";
}

std::string PercentDes(int curr, int max) {
    // Coming first, this makes 0 of 0 "100%", and only a negative share of 0 fails.
    if (curr >= max) return "100%";
    if (max == 0) fail("{} is no share of 0", curr);
    // Widened because curr * 100 overflows an int from about 21 million. The division cuts: 1 of 3
    // is 33.
    return fmt::format("{}%", std::int64_t{curr} * 100 / max);
}

std::string Pointing() {
    // Repeats every two seconds.
    return std::string("...").substr(0, toInt(Time::real() * 2) % 4);
}

std::string RemoveTerminate(std::string_view str) {
    if (str.ends_with('\0')) str.remove_suffix(1);
    return std::string(str);
}

std::string StringMD5(std::string_view str) {
    std::istringstream stream{std::string(str)};
    return FileMD5(stream);
}

std::string Static_字段不长度(std::string_view str) {
    return zeroPadded(str, kWordDigits);
}

std::string Static_格式化长度为8的数字(std::string_view str) {
    const std::u16string units = toUtf16(str);
    if (units.size() != kWordDigits) return std::string(str);
    // "12345678" becomes "78563412".
    return toUtf8(units.substr(6, 2) + units.substr(4, 2) + units.substr(2, 2) + units.substr(0, 2));
}

}  // namespace game::Commonfun
