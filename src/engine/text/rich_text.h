// Reads UTF-8 text with tags into characters that each know their look. text_block.h lists the tags.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct RichCharacter {
    static constexpr char32_t kPicture = 0xFFFC;

    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    std::string picture;  // The address, when `code` is kPicture.
};

std::vector<RichCharacter> parseRichText(std::string_view text, float size);

// Takes one character off the front of a text that isn't empty. A malformed byte reads as a question mark.
char32_t takeCharacter(std::string_view& text);

}  // namespace engine
