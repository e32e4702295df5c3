// The game's one typeface: a rounded Latin face, backed by a Chinese one and one for symbols, each thickened to the
// same chunky weight. Lengths are shares of the font size.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// How much of each pixel a shape covers, rows from the top down. (left, top) places it from the pen, y down.
struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> values;
};

struct Glyph {
    std::uint8_t face = 0;
    bool bold = false;
    bool italic = false;
    std::uint16_t index = 0;
    float advance = 0;
};

// Reached through global<Font>().
class Font {
public:
    static constexpr float kCapHeight = 0.7f;
    static constexpr float kLineHeight = 1.2f;

    // The file of a face that has both Latin and Chinese.
    static const char* chineseFile();

    Font();
    ~Font();

    // A character that no face has is logged, once, and drawn as a question mark.
    Glyph glyph(char32_t character, bool bold = false, bool italic = false);
    float kerning(char32_t left, char32_t right);
    // At `pixels` to the font size, with the pen `shift` of a pixel to the right.
    Coverage rasterize(const Glyph& glyph, float pixels, float shift);

private:
    struct Faces;

    Glyph find(char32_t character);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint32_t, float> kernings_;
};

}  // namespace engine
