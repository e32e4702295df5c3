// Single values as padded, cut or encoded text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/format.h"

namespace game::Commonfun {

// Decimal, filled with zeros on the left.
std::string IntToString(int value, int length);
// Hexadecimal, of at least two digits.
std::string IntToString(int i);
// "[ff8000]".
std::string ConvertColorToString(Color color);
// Cut, or filled with blanks, to exactly that length.
std::string FormatString(const FormatArg& content, int length);
// "1.50MB".
std::string FormatSizeMB(std::int64_t size);
// "33%"; never above 100.
std::string PercentDes(int curr, int max);
// None to three dots, one more every half second.
std::string Pointing();

// Without a closing null character.
std::string RemoveTerminate(std::string_view str);
// 32 lower-case hexadecimal digits.
std::string StringMD5(std::string_view str);

// "Pad the field": zeros on the left, up to 8 characters.
std::string Static_字段不长度(std::string_view str);
// "Format a number of length 8": reverses the order of its four pairs of digits. Any other length stays as it is.
std::string Static_格式化长度为8的数字(std::string_view str);

}  // namespace game::Commonfun
