// Sets measured text into lines. It knows nothing of pixels.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_block.h"

namespace engine {

class Sprite;

// A letter or an inline picture.
struct TextPiece {
    static constexpr float kPictureHeight = 1.1f;  // As a share of the font size.

    char32_t code = 0;
    Glyph glyph;
    std::shared_ptr<Sprite> picture;
    std::optional<Color> color;
    float size = 0;
    float advance = 0;
    float kerning = 0;  // Against the piece before it.
    Vec2 pen{};         // On the baseline, from the bottom left of the box. Set by the layout.
};

struct TextLayout {
    std::vector<TextPiece> pieces;  // Without the blanks.
    int lineCount = 0;
    float fontSize = 0;  // After shrinking.
    Vec2 size{};
    bool fits = true;
};

// A picture that is missing is logged and left out.
std::vector<TextPiece> measureText(std::string_view richText, float size);
// The room that the text takes at full size when wrapped to `width`.
Vec2 textExtent(const std::vector<TextPiece>& pieces, const TextStyle& style, float width);
TextLayout layOutText(const std::vector<TextPiece>& pieces, const TextStyle& style, Vec2 box);

}  // namespace engine
