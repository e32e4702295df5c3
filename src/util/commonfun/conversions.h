// Forgiving conversions from text. None throws: what cannot be read gives 0 and an error in the log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/prelude.h"
#include "engine/base/format.h"

namespace game::Commonfun {

// The empty text is 0 without a message.
int ConvertInt(std::string_view str);
std::uint32_t ConvertUint(std::string_view str);
// Never logs.
std::int64_t ConvertLong(std::string_view str);
// These two skip the commas between thousands.
float Convertfloat(std::string_view str);
double ConvertDouble(std::string_view str);
// Only "1" is true.
bool ConvertBool(std::string_view str);

// Any value, by way of its text.
int ConvertInt2(const FormatArg& obj);

// A float, an int or a text.
template <class T>
float Convertfloat2(const T& obj) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
        return static_cast<float>(obj);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Convertfloat(obj);
    } else {
        logError("--(⊙︿⊙)--<obj>强转<float>失败  输入格式不对");
        return 0;
    }
}

// "[ff8000]", whatever the brackets; anything else is white.
Color ConvertStringToColor(std::string_view code);
Vec3 String2Vector3(std::string_view x, std::string_view y, std::string_view z);

}  // namespace game::Commonfun
