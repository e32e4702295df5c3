// Glyphs and their outlines in the atlas, drawn once for each size they are shown at.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/render/atlas.h"
#include "engine/text/font.h"

namespace engine {

struct GlyphImage {
    AtlasRegion region;
    // Pixels from the pen, y down. A blank has no width.
    float left = 0, top = 0, width = 0, height = 0;
};

// All in pixels. Zero `outline` and `shadow` ask for the letter itself, anything else for the shape behind it.
struct GlyphLook {
    float size = 0;
    float shift = 0;  // Of the pen, within its pixel.
    float outline = 0;
    float shadow = 0;
};

// Reached through global<GlyphCache>().
class GlyphCache {
public:
    static constexpr float kLargestSize = 400;

    const GlyphImage& image(Atlas& atlas, const Glyph& glyph, const GlyphLook& look);

private:
    std::unordered_map<std::uint64_t, GlyphImage> images_;
    int atlasGeneration_ = -1;
};

}  // namespace engine
