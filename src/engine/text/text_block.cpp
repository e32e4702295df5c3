/*
 * Measures, lays out and draws one block of styled text. A change of text or style drops the
 * cache; the next request measures the pieces again, and extents and layout are derived from them
 * and kept for the last width or box asked for. draw() takes the layout for its box, stops if it
 * is out of view, and passes the letters to a painter made for that one call. The frame and scale
 * of the last drawing are kept as well, as the painter needs to know whether the text is zooming.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <limits>

#include "engine/base/global.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace engine {

namespace {
// Below this size in pixels, putting each letter on a whole pixel would make the spacing uneven.
constexpr float kHalfPixelPensBelow = 40;

// Draws the glyphs of one block. Text at rest is drawn at exactly its size on screen, pixel for pixel. Text that is
// turned or zooming is scaled from the next of a few sizes, or each frame would add a set of glyphs to the atlas.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, Vec2 origin, float scale, bool zooming)
        : list_(list), origin_(origin), scale_(scale), zooming_(zooming), upright_(list.isUpright()) {}

    void draw(const TextPiece& piece, float outline, float shadow, Pixel color) {
        const float pixels = piece.size * scale_;
        // Written as a negation so that a size that isn't a number is refused too.
        if (!(pixels >= 1)) return;
        if (upright_ && !zooming_ && pixels <= GlyphCache::kLargestSize)
            return drawExact(piece, pixels, outline, shadow, color);

        // Steps grow by the square root of two, rounded up: 20 pixels use the image for 2^4.5,
        // about 22.6. Images are thus shrunk rather than enlarged, except beyond the largest size.
        const float size = std::min(std::exp2(std::ceil(std::log2(pixels) * 2) / 2), GlyphCache::kLargestSize);
        const GlyphImage& image = glyphs_.image(list_.atlas(), piece.glyph, {size, 0, outline * size, shadow * size});
        const float unit = piece.size / size;
        // Image offsets count downward and the block's coordinates upward, so the lower edge lies
        // at -top - height from the pen. `unit` turns image pixels into block units.
        const Vec2 corner = origin_ + piece.pen + Vec2(image.left, -image.top - image.height) * unit;
        if (image.width > 0)
            list_.drawRegion(image.region, {corner.x, corner.y, image.width * unit, image.height * unit}, color);
    }

private:
    void drawExact(const TextPiece& piece, float size, float outline, float shadow, Pixel color) {
        const Vec2 pen = list_.project(origin_ + piece.pen);
        // Small text may start on half pixels: at x = 10.3 the pen goes to 10.5, which is column
        // 10 with a shift of 0.5. Large text goes to 10.
        const float steps = size < kHalfPixelPensBelow ? 2 : 1;
        const float x = std::floor(pen.x * steps + 0.5f) / steps;
        const float column = std::floor(x);
        // The half pixel is drawn into the image, so the quad itself can lie on whole pixels and
        // isn't blurred. There are at most two shifts, so a letter at rest needs no more than two
        // images for a size.
        const GlyphImage& image =
            glyphs_.image(list_.atlas(), piece.glyph, {size, x - column, outline * size, shadow * size});
        const float left = column + image.left;
        const float top = std::floor(pen.y + 0.5f) + image.top;
        if (image.width > 0)
            list_.drawScreenQuad(image.region, left, top, left + image.width, top + image.height, color);
    }

    DrawList& list_;
    GlyphCache& glyphs_ = global<GlyphCache>();
    Vec2 origin_;
    float scale_;
    bool zooming_;
    bool upright_;
};

// Centres the picture on the middle of the capital letters. At size 20 these are 14 high, so a
// picture 20 high starts 3 below the baseline.
Rect pictureRect(const TextPiece& piece, Vec2 origin) {
    const float height = piece.size * TextPiece::kPictureHeight;
    const Vec2 pen = origin + piece.pen;
    return {pen.x, pen.y + (piece.size * Font::kCapHeight - height) / 2, piece.advance, height};
}

// Also round text that overflows its box.
Rect inkBounds(const TextLayout& layout, const Rect& box) {
    // The overflow is added on both sides, so the bounds hold whichever way the text is aligned.
    // The extra font size leaves room for outlines, shadows and parts of letters outside the
    // measured size.
    const Vec2 margin = glm::max(layout.size - box.size(), Vec2(0)) + layout.fontSize;
    return Rect::between(glm::min(box.min(), box.max()) - margin, glm::max(box.min(), box.max()) + margin);
}
}  // namespace

// Everything derived from the text and style. Height and layout are each kept for one argument,
// stored beside them; it is empty at first, so the first request doesn't match and computes the
// value.
struct TextBlock::Cache {
    std::vector<TextPiece> pieces;
    std::optional<float> preferredWidth;
    std::optional<float> heightIsFor;
    float preferredHeight = 0;
    std::optional<Vec2> layoutIsFor;
    TextLayout layout;
};

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::setText(std::string_view text) {
    // Lets callers set the same text each frame without losing the measured layout.
    if (text == text_) return;
    text_ = text;
    cache_.reset();
}

void TextBlock::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    // The pieces go too, as they were measured with the style's size.
    cache_.reset();
}

TextBlock::Cache& TextBlock::cache() {
    if (!cache_) cache_ = std::make_unique<Cache>(Cache{.pieces = measureText(text_, style_.size)});
    return *cache_;
}

float TextBlock::preferredWidth() {
    Cache& known = cache();
    // An infinite width keeps lines from wrapping.
    if (!known.preferredWidth)
        known.preferredWidth = textExtent(known.pieces, style_, std::numeric_limits<float>::infinity()).x;
    return *known.preferredWidth;
}

float TextBlock::preferredHeight(float width) {
    Cache& known = cache();
    if (known.heightIsFor != width) {
        known.preferredHeight = textExtent(known.pieces, style_, width).y;
        known.heightIsFor = width;
    }
    return known.preferredHeight;
}

const TextLayout& TextBlock::layout(Vec2 box) {
    Cache& known = cache();
    if (known.layoutIsFor != box) {
        known.layout = layOutText(known.pieces, style_, box);
        known.layoutIsFor = box;
    }
    return known.layout;
}

bool TextBlock::overflows(Vec2 box) {
    // Uses the same kept layout as draw(), so asking about the box that is drawn costs no second
    // layout.
    return !layout(box).fits;
}

void TextBlock::draw(DrawList& list, const Rect& box, const Color& color, float grey) {
    if (text_.empty() || color.a <= 0) return;
    const TextLayout& laidOut = layout(box.size());
    if (!list.isVisible(inkBounds(laidOut, box))) return;

    // With uneven scaling the larger axis counts, so that letters aren't rasterized too coarsely
    // for it.
    const float scale = std::max(list.pixelScale().x, list.pixelScale().y);
    // Has to be read before the two fields are overwritten below. After a frame without drawing, a
    // new scale counts as a fresh start, not as zooming.
    const bool drawnJustBefore = drawnAtScale_ > 0 && drawnInFrame_ == Time::frameCount() - 1;
    // The tolerance absorbs rounding: at a scale of 2, a change of up to 0.0002 still counts as
    // rest.
    const bool zooming = drawnJustBefore && std::abs(scale - drawnAtScale_) > scale * 1e-4f;
    drawnInFrame_ = Time::frameCount();
    drawnAtScale_ = scale;
    GlyphPainter painter(list, box.min(), scale, zooming);

    // All outlines go first, so that none cuts into the letter before it.
    if (style_.outline > 0 || style_.shadow > 0) {
        // It shows through a half-faded letter, and would muddy it unless it faded faster.
        const float alpha = style_.outlineColor.a * color.a * color.a;
        // The text's opacity enters twice: at one half, the outline keeps a quarter of its own.
        const Pixel ink = DrawList::premultiply({style_.outlineColor.withAlpha(alpha), grey});
        for (const TextPiece& piece : laidOut.pieces) {
            if (!piece.picture) painter.draw(piece, style_.outline, style_.shadow, ink);
        }
    }
    const Pixel untagged = DrawList::premultiply({color, grey});
    for (const TextPiece& piece : laidOut.pieces) {
        if (piece.picture) {
            // White keeps the picture's own colours, so of the text's colour it takes just the
            // opacity.
            list.drawSprite(*piece.picture, pictureRect(piece, box.min()), {kWhite.withAlpha(color.a), grey});
        } else if (piece.color) {
            // A tag replaces the colour but still fades with the block: an opaque tag colour in a
            // text at 0.5 is drawn at 0.5.
            painter.draw(piece, 0, 0, DrawList::premultiply({piece.color->withAlpha(piece.color->a * color.a), grey}));
        } else {
            painter.draw(piece, 0, 0, untagged);
        }
    }
}

}  // namespace engine
