#include "engine/base/format.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/parse.h"

namespace engine {
namespace {

constexpr int kMaxWidth = 1000;

std::string padded(const std::string& text, int width) {
    const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    const std::string padding(std::max<std::ptrdiff_t>(std::abs(width) - letters, 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

// `inside` is what stands between the braces: name, then optionally ",width" and ":style".
std::optional<std::string> fillPlaceholder(std::string_view inside, const FormatLookUp& lookUp) {
    const std::size_t colon = inside.find(':');
    const std::string_view head = inside.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> width = comma == head.npos ? 0 : tryParseInt(head.substr(comma + 1));
    const std::optional<FormatArg> value = lookUp(head.substr(0, comma));
    if (!value || !width) return std::nullopt;
    const std::string_view style = colon == inside.npos ? std::string_view() : inside.substr(colon + 1);
    return padded(value->text(style), std::clamp(*width, -kMaxWidth, kMaxWidth));
}

// Whatever cannot be filled in stays as written, and clears `complete`.
std::string fill(std::string_view pattern, const FormatLookUp& lookUp, bool& complete) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern[0];
        const bool isBrace = letter == '{' || letter == '}';
        const bool doubled = isBrace && pattern.size() > 1 && pattern[1] == letter;
        const std::size_t close = letter == '{' && !doubled ? pattern.find('}') : pattern.npos;
        if (close != pattern.npos) {
            if (const auto filled = fillPlaceholder(pattern.substr(1, close - 1), lookUp)) {
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        if (isBrace && !doubled) complete = false;
        text += letter;
        pattern.remove_prefix(doubled ? 2 : 1);
    }
    return text;
}

}  // namespace

std::string formatList(std::string_view pattern, const std::vector<FormatArg>& args) {
    const auto byPosition = [&args](std::string_view name) -> std::optional<FormatArg> {
        const auto position = tryParseInt(name);
        if (!position || *position < 0 || *position >= std::ssize(args)) return std::nullopt;
        return args[*position];
    };
    bool complete = true;
    std::string text = fill(pattern, byPosition, complete);
    if (!complete) fail("the pattern \"{}\" cannot be filled with {} values", pattern, args.size());
    return text;
}

std::string formatNamed(std::string_view pattern, const FormatLookUp& lookUp) {
    bool complete = true;
    return fill(pattern, lookUp, complete);
}

}  // namespace engine
