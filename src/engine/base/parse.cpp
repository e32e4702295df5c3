/*
 * Turns text into numbers, vectors, rectangles, colours and truth values. `readNumber` does the
 * reading and returns nothing for bad text; `requireNumber` turns that into an error, and
 * `numbersIn` and `readVector` build on it for lists separated by blanks. The `fromText` overloads
 * assign only once the text has been accepted, so a failure leaves the caller's value as it was.
 */
#include "engine/base/parse.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/base/strings.h"

namespace engine {
namespace {

template <class T>
std::optional<T> readNumber(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be used up, which refuses "12px", and "1.5" for an integer. The last
    // test is for "inf" and "nan", which `from_chars` accepts as floating-point numbers.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T requireNumber(std::string_view text) {
    if (const auto value = readNumber<T>(text)) return *value;
    fail("\"{}\" is not a {}", text, std::is_integral_v<T> ? "whole number" : "number");
}

template <class T>
std::vector<T> numbersIn(std::string_view text) {
    std::vector<T> numbers;
    for (auto at = text.find_first_not_of(kBlanks); at != std::string_view::npos;) {
        // After the last number `end` is npos: `substr` then takes the rest, and the next search
        // returns npos, which ends the loop.
        const auto end = text.find_first_of(kBlanks, at);
        numbers.push_back(requireNumber<T>(text.substr(at, end - at)));
        at = text.find_first_not_of(kBlanks, end);
    }
    return numbers;
}

// A single number fills every component: "2" read as a Vec3 is (2, 2, 2). Otherwise `fewest` to N
// numbers are needed, and components beyond those given keep the value they came with.
template <int N, class T>
void readVector(std::string_view text, glm::vec<N, T>& value, int fewest = N) {
    const auto numbers = numbersIn<T>(text);
    const int count = static_cast<int>(numbers.size());
    if (count == 1) {
        value = glm::vec<N, T>(numbers[0]);
        return;
    }
    if (count < fewest || count > N) fail("\"{}\" is not {} numbers", text, N);
    for (int i = 0; i < count; ++i) value[i] = numbers[i];
}

}  // namespace

std::optional<int> tryParseInt(std::string_view text) {
    return readNumber<int>(text);
}
std::optional<std::int64_t> tryParseLong(std::string_view text) {
    return readNumber<std::int64_t>(text);
}
std::optional<float> tryParseFloat(std::string_view text) {
    return readNumber<float>(text);
}
std::optional<double> tryParseDouble(std::string_view text) {
    return readNumber<double>(text);
}

int parseInt(std::string_view text) {
    return requireNumber<int>(text);
}
std::int64_t parseLong(std::string_view text) {
    return requireNumber<std::int64_t>(text);
}
float parseFloat(std::string_view text) {
    return requireNumber<float>(text);
}
double parseDouble(std::string_view text) {
    return requireNumber<double>(text);
}

void fromText(std::string_view text, int& value) {
    value = parseInt(text);
}
void fromText(std::string_view text, std::int64_t& value) {
    value = parseLong(text);
}
void fromText(std::string_view text, float& value) {
    value = parseFloat(text);
}
void fromText(std::string_view text, double& value) {
    value = parseDouble(text);
}
void fromText(std::string_view text, std::string& value) {
    value = text;
}
void fromText(std::string_view text, Vec2& value) {
    readVector(text, value);
}
// Two numbers are enough; z then stays as the caller set it.
void fromText(std::string_view text, Vec3& value) {
    readVector(text, value, 2);
}
void fromText(std::string_view text, Vec4& value) {
    readVector(text, value);
}
void fromText(std::string_view text, Vec2i& value) {
    readVector(text, value);
}

// The match is exact: blanks around the word or capitals are refused.
void fromText(std::string_view text, bool& value) {
    if (text != "true" && text != "false") fail("\"{}\" is neither true nor false", text);
    value = text == "true";
}

// The order is x, y, width, height.
void fromText(std::string_view text, Rect& value) {
    Vec4 numbers;
    readVector(text, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void fromText(std::string_view text, Color& value) {
    if (const auto color = Color::fromHtml(text)) {
        value = *color;
        return;
    }
    // Without this a bad "#" text would be reported as a wrong list of numbers.
    if (text.starts_with('#')) fail("\"{}\" is not a colour", text);
    // Starting from 1 makes a colour of three numbers opaque. A single number fills alpha as well:
    // "0.5" is a half-transparent grey.
    Vec4 channels(1);
    readVector(text, channels, 3);
    value = {channels.x, channels.y, channels.z, channels.w};
}

}  // namespace engine
