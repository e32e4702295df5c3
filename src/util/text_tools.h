// Searching, cutting and reading text. What reads a number or a name throws when the text is none.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"

namespace game {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

namespace Tools {

bool Contains(std::string_view source, std::string_view toCheck,
              StringComparison comp = StringComparison::OrdinalIgnoreCase);
// Every shortest piece between a start and the next end. Both are regular expressions, and neither is used up.
std::vector<std::string> MidStrEx_New(const std::string& sourse, const std::string& startstr,
                                      const std::string& endstr);

// What stands before the last `replaceStr`, and what stands from the first one on. Without one, all of `s`.
std::string deleteStr(std::string_view s, std::string_view replaceStr);
std::string deleteBeforeStr(std::string_view s, std::string_view replaceStr);
// If the dialog holds `replaceStr` in any case, replaces its matches as a regular expression.
std::string replaceDialog(const std::string& dialog, const std::string& replaceStr, const std::string& showStr);
// Turns each backslash and n into a line break.
std::string setGetStr(std::string_view str);

int StrToInt(std::string_view str);
float StrToFloat(std::string_view str);
// "1_2_3". An empty piece is an error.
std::vector<int> transArr(std::string_view s, char x);
std::vector<float> transArrF(std::string_view s, char x);
// "1.2.3" is 1.23. So 1.10 comes before 1.9; saved version stamps rely on these very numbers.
float tranLateVersion(std::string_view v);

template <class EnumType>
EnumType converToEnum(std::string_view enumValue) {
    if (const auto value = engine::enumByName<EnumType>(enumValue)) return *value;
    engine::fail("\"{}\" is no {}", enumValue, engine::typeName<EnumType>());
}

template <class EnumType>
std::string convertToString(EnumType eff) {
    return std::string(engine::enumName(eff));
}

// MD5 digests, as 32 lower-case hexadecimal digits.
std::string GetMD5(std::string_view str);
std::string BuildFileMd5(const std::filesystem::path& filename);
std::string FormatMD5(std::string_view data);

}  // namespace Tools
}  // namespace game
