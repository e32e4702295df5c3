/*
 * Turns characters into glyph numbers, advances, kerning and coverage bitmaps, with FreeType for
 * the outlines and HarfBuzz for the spacing of pairs. glyph() settles which face a character comes
 * from, and rasterize() later uses the face and index stored in its result. Glyphs and kernings
 * are remembered here, while bitmaps are rendered afresh on each call. Tracking and bold
 * thickening enter both the advance and the outline, so a change to one needs the same change to
 * the other.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include <hb.h>

#include <array>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace engine {

namespace {
struct FaceSpec {
    const char* file;
    float thickening;
    float tracking;
};

// The order is the order of preference: find() takes the first face that has the character. The
// position is stored in Glyph::face, for which the key in GlyphCache has two bits, so there is
// room for four faces. The first entry is also the one used for kerning.
constexpr std::array<FaceSpec, 3> kFaces{{
    {LATIN_FONT_FILE, 0.036f, 0.012f},
    {CHINESE_FONT_FILE, 0.03f, 0.03f},
    {SYMBOL_FONT_FILE, 0, 0},
}};
constexpr float kBoldThickening = 0.018f;
// Wider than the face's own, which an outline would nearly close.
constexpr float kSpaceWidth = 0.31f;
// Shift to the right per unit of height: a point 0.7 above the baseline moves by 0.14.
constexpr float kItalicSlant = 0.2f;
// Only Latin letters and signs are kerned.
constexpr char32_t kKernedBelow = 0x250;

// To FreeType's 16.16 fixed point: 1.5 becomes 98304.
FT_Fixed fixed(float value) {
    return roundToInt(value * 65536);
}
}  // namespace

// Owns the handles of both libraries. FreeType opens a face when it is first asked for, while
// HarfBuzz reads the first file on its own at the start. Closing the FreeType library also closes
// the faces opened from it.
struct Font::Faces {
    Faces() {
        if (FT_Init_FreeType(&library) != 0) fail("the font library doesn't start");
        hb_blob_t* file = hb_blob_create_from_file(kFaces[0].file);
        hb_face_t* face = hb_face_create(file, 0);
        // The scale is left at its default, the face's units per em, so kerning() gets its
        // positions in font units. The font keeps its own reference to the face, and the face to
        // the file, so both can be released here.
        shaper = hb_font_create(face);
        hb_face_destroy(face);
        hb_blob_destroy(file);
    }
    ~Faces() {
        hb_buffer_destroy(pair);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Face operator[](std::size_t index) {
        if (!opened[index] && FT_New_Face(library, kFaces[index].file, 0, &opened[index]) != 0) {
            fail("can't read the font {}", kFaces[index].file);
        }
        return opened[index];
    }

    FT_Library library = nullptr;
    std::array<FT_Face, kFaces.size()> opened{};
    hb_font_t* shaper = nullptr;
    hb_buffer_t* pair = hb_buffer_create();
};

const char* Font::chineseFile() {
    return CHINESE_FONT_FILE;
}

Font::Font() : faces_(std::make_unique<Faces>()) {}
Font::~Font() = default;

Glyph Font::glyph(char32_t character, bool bold, bool italic) {
    auto known = glyphs_.find(character);
    // The plain glyph is what is stored. Bold and italic are set on the copy, so one entry serves
    // every style of a character.
    if (known == glyphs_.end()) known = glyphs_.emplace(character, find(character)).first;
    Glyph glyph = known->second;
    glyph.bold = bold;
    glyph.italic = italic;
    // Must come before the bold addition, which it would otherwise overwrite: a bold space is 0.31
    // + 0.018 = 0.328 wide.
    if (character == U' ') glyph.advance = kSpaceWidth;
    if (bold) glyph.advance += kBoldThickening;
    return glyph;
}

Glyph Font::find(char32_t character) {
    for (std::uint8_t number = 0; number < kFaces.size(); ++number) {
        const FT_Face face = (*faces_)[number];
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        // Index 0 is the "missing glyph" box, so the next face is tried. Unscaled advances are in
        // font units: 600 in a face of 1000 units, with a tracking of 0.012, gives 0.612.
        if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0) continue;
        return {.face = number,
                .index = static_cast<std::uint16_t>(index),
                .advance = static_cast<float>(advance) / face->units_per_EM + kFaces[number].tracking};
    }
    logError("the font has no glyph for U+{:04X}", static_cast<std::uint32_t>(character));
    // Relies on one of the faces having a question mark. glyph() stores the result under the
    // character that was missing, so neither the search nor the message is repeated for it.
    return find(U'?');
}

float Font::kerning(char32_t left, char32_t right) {
    if (left >= kKernedBelow || right >= kKernedBelow || left == U' ' || right == U' ') return 0;
    // Both characters are below 0x250, so the pair fits in 32 bits: "AV" is 0x00410056. The zero
    // stored first is what later calls get if shaping gives no usable result.
    const auto [entry, isNew] = kernings_.try_emplace(left << 16 | right, 0.0f);
    if (!isNew) return entry->second;

    const hb_codepoint_t characters[] = {left, right};
    hb_buffer_t* pair = faces_->pair;
    hb_buffer_reset(pair);
    hb_buffer_add_codepoints(pair, characters, 2, 0, 2);
    hb_buffer_set_direction(pair, HB_DIRECTION_LTR);
    hb_buffer_set_script(pair, HB_SCRIPT_LATIN);
    hb_shape(faces_->shaper, pair, nullptr, 0);
    // Shaping may merge the two letters into a ligature, which leaves no separate advance to
    // compare.
    if (hb_buffer_get_length(pair) != 2) return 0;

    const hb_position_t plain =
        hb_font_get_glyph_h_advance(faces_->shaper, hb_buffer_get_glyph_infos(pair, nullptr)->codepoint);
    // Kerning shows as the change that shaping makes to the first letter's advance. If 600 becomes
    // 560 in a face of 1000 units, the result is 0.7 * -40 / 1000 = -0.028.
    const hb_position_t kerned = hb_buffer_get_glyph_positions(pair, nullptr)->x_advance;
    // The pairs were fitted for thinner letters, which thickening has already brought closer.
    return entry->second = 0.7f * static_cast<float>(kerned - plain) / (*faces_)[0]->units_per_EM;
}

Coverage Font::rasterize(const Glyph& glyph, float pixels, float shift) {
    const FT_Face face = (*faces_)[glyph.face];
    // Loading afresh matters, as the steps below change the outline in place. A glyph without
    // points, such as a space, gives an empty coverage.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0 || face->glyph->outline.n_points == 0) return {};

    // Thickening is done on a large copy, where its rounding doesn't show. It grows up and to the right.
    constexpr float kLarge = 16384;
    FT_Outline& outline = face->glyph->outline;
    const FT_Fixed enlarge = fixed(kLarge / face->units_per_EM);
    const FT_Matrix enlarged{enlarge, 0, 0, enlarge};
    FT_Outline_Transform(&outline, &enlarged);
    const int thickening = roundToInt((kFaces[glyph.face].thickening + (glyph.bold ? kBoldThickening : 0)) * kLarge);
    FT_Outline_Embolden(&outline, thickening);
    // Moves the outline back by half its growth, which centres it again, and forward by half the
    // tracking, which leaves equal room on both sides. For regular Latin that is (197 - 590) / 2 =
    // -196 across and -295 down.
    FT_Outline_Translate(&outline, (roundToInt(kFaces[glyph.face].tracking * kLarge) - thickening) / 2,
                         -thickening / 2);

    // FreeType renders outlines in 64ths of a pixel. At 32 pixels the scale is 32 * 64 / 16384 =
    // 0.125.
    const float scale = pixels * 64 / kLarge;
    const FT_Matrix sized{fixed(scale), fixed(glyph.italic ? scale * kItalicSlant : 0), 0, fixed(scale)};
    FT_Outline_Transform(&outline, &sized);
    // The shift is in pixels, so it has to follow the scaling.
    FT_Outline_Translate(&outline, roundToInt(shift * 64), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{face->glyph->bitmap_left,
                      -face->glyph->bitmap_top,
                      static_cast<int>(bitmap.width),
                      static_cast<int>(bitmap.rows),
                      {}};
    for (int y = 0; y < coverage.height; ++y) {
        // A row in FreeType's bitmap may be longer than its width, so rows are copied one by one
        // to pack them tightly.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    return coverage;
}

}  // namespace engine
