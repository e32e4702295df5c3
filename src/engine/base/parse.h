// Strict, locale-free reading of values from text. The whole text must be the value; blanks around it and a leading
// "+" are allowed. `tryParse...` gives none on bad text, the others throw an error that quotes it.
//
// `fromText(text, value)` is how content files read a field of any type. A type joins in by declaring its own
// `fromText` beside itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/math.h"

namespace engine {

std::optional<int> tryParseInt(std::string_view text);
std::optional<std::int64_t> tryParseLong(std::string_view text);
// Takes an exponent, but no "inf", "nan" or number beyond the type's range.
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);

int parseInt(std::string_view text);
std::int64_t parseLong(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);

void fromText(std::string_view text, int& value);
void fromText(std::string_view text, std::int64_t& value);
void fromText(std::string_view text, float& value);
void fromText(std::string_view text, double& value);
// "true" or "false".
void fromText(std::string_view text, bool& value);
void fromText(std::string_view text, std::string& value);
// Numbers between blanks: "12 -4". One number alone stands for every coordinate; a Vec3 of two keeps its z.
void fromText(std::string_view text, Vec2& value);
void fromText(std::string_view text, Vec3& value);
void fromText(std::string_view text, Vec4& value);
void fromText(std::string_view text, Vec2i& value);
// "x y width height".
void fromText(std::string_view text, Rect& value);
// "#RRGGBB" with or without alpha, or the channels as numbers from 0 to 1.
void fromText(std::string_view text, Color& value);

// By name, or by number.
template <class E>
requires std::is_enum_v<E>
void fromText(std::string_view text, E& value) {
    if (const auto named = enumByName<E>(text)) {
        value = *named;
    } else if (const auto number = tryParseInt(text)) {
        value = static_cast<E>(*number);
    } else {
        fail("\"{}\" is no {}", text, typeName<E>());
    }
}

template <class T>
concept TextReadable = requires(std::string_view text, T& value) {
    fromText(text, value);
};

}  // namespace engine
