/*
 * Supplies the atlas image for a glyph at a given size, pen shift, outline and shadow, and
 * remembers it for the next request. On a miss, the font rasterizes the glyph, the shape is grown
 * if an outline or shadow is wanted, and the result goes into the atlas. The stored regions are
 * tied to one generation of the atlas, so a new generation empties the whole cache before anything
 * is looked up.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>

#include "engine/base/global.h"

namespace engine {

namespace {
// Looks are told apart to a quarter of a pixel.
struct Quarters {
    // Rounds to the nearest quarter: 12.3 pixels become 49 quarters, or 12.25. Negative sizes
    // count as zero, and the cap of 2047 keeps the count within the 11 bits it has in the key of
    // image().
    explicit Quarters(float pixels)
        : count(static_cast<std::uint64_t>(std::min(std::max(0.0f, pixels) * 4 + 0.5f, 2047.0f))) {}
    float pixels() const { return static_cast<float>(count) / 4; }

    std::uint64_t count;
};

bool isOnEdge(const Coverage& shape, int x, int y) {
    const std::uint8_t* value = &shape.values[y * shape.width + x];
    // Has to come before the neighbours are read, which on the border would lie outside the array.
    // Below, the combined bits are 255 only if the pixel and its four neighbours are fully
    // covered.
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return true;
    return (value[0] & value[-1] & value[1] & value[-shape.width] & value[shape.width]) != 255;
}

// Fills each enclosed hole of up to `largest` pixels: a speck of background inside an "a" looks like dirt.
void fillSpecks(Coverage& shape, float largest) {
    const int count = shape.width * shape.height;
    std::vector<std::uint8_t> seenPixels(count);
    std::vector<int> holePixels(count);
    std::uint8_t* seen = seenPixels.data();
    std::uint8_t* values = shape.values.data();
    int* hole = holePixels.data();
    // A flood fill from each pixel not yet seen. `hole` is both the queue and the list of what was
    // found, and `seen` keeps a pixel from being queued twice.
    for (int start = 0; start < count; ++start) {
        int size = 0;
        const auto reach = [&](int pixel) {
            if (seen[pixel] || values[pixel] == 255) return;
            seen[pixel] = true;
            hole[size++] = pixel;
        };
        bool enclosed = true;
        reach(start);
        for (int i = 0; i < size; ++i) {
            const int pixel = hole[i];
            const int x = pixel % shape.width;
            // An area that touches the border is open background. The fill still runs to its end,
            // or the rest of that background could later be taken for a hole of its own.
            enclosed &= x > 0 && x < shape.width - 1 && pixel >= shape.width && pixel + shape.width < count;
            if (x > 0) reach(pixel - 1);
            if (x < shape.width - 1) reach(pixel + 1);
            if (pixel >= shape.width) reach(pixel - shape.width);
            if (pixel + shape.width < count) reach(pixel + shape.width);
        }
        if (!enclosed || static_cast<float>(size) > largest) continue;
        for (int i = 0; i < size; ++i) values[hole[i]] = 255;
    }
}

// The shape grown by `radius` all round and drawn out `drop` downward, by stamping a round brush along its edge. Unlike
// an offset curve this leaves no pinholes where a letter's counter closes up.
Coverage grown(const Coverage& shape, float radius, float drop) {
    const int reach = ceilToInt(radius);
    const int brushWidth = 2 * reach + 1;
    const int brushHeight = brushWidth + ceilToInt(drop);
    std::vector<int> brush;
    for (int y = -reach; y < brushHeight - reach; ++y) {
        // The distance to a vertical line from 0 to `drop`, which stretches the round brush into a
        // capsule. An entry is 255 for each pixel of distance inside the radius and negative
        // beyond it: with a radius of 2, a distance of 1 gives 255 and a distance of 3 gives -255.
        const float dy = static_cast<float>(y) - std::clamp(static_cast<float>(y), 0.0f, drop);
        for (int x = -reach; x <= reach; ++x)
            brush.push_back(roundToInt((radius - std::hypot(static_cast<float>(x), dy)) * 255));
    }

    // Pixel (x, y) of the shape lies at (x + reach, y + reach) here, so the origin moves back by
    // as much. With a radius of 2 and a drop of 1, a shape of 10 by 12 becomes 14 by 17.
    Coverage result{
        shape.left - reach, shape.top - reach, shape.width + brushWidth - 1, shape.height + brushHeight - 1, {}};
    result.values.resize(static_cast<std::size_t>(result.width) * result.height);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            // How much of a pixel is covered tells how far across it the true edge lies.
            const int covered = shape.values[y * shape.width + x];
            if (covered == 0) continue;
            // An inner pixel just marks itself as full, which saves stamping the brush for it.
            if (!isOnEdge(shape, x, y)) {
                result.values[(y + reach) * result.width + x + reach] = 255;
                continue;
            }
            const int* bristle = brush.data();
            for (int row = 0; row < brushHeight; ++row) {
                std::uint8_t* to = &result.values[(y + row) * result.width + x];
                for (int column = 0; column < brushWidth; ++column, ++to) {
                    // A full pixel under an entry of -211 leaves 44, a soft rim. A fainter pixel
                    // leaves a negative sum there, which changes nothing. Where stamps overlap,
                    // the larger value stays.
                    const int value = *bristle++ + covered;
                    if (value > *to) *to = static_cast<std::uint8_t>(value > 255 ? 255 : value);
                }
            }
        }
    }
    // With a radius of 2, holes of up to 24 pixels are filled.
    fillSpecks(result, 6 * radius * radius);
    return result;
}

// With a clear pixel all round, so that turned text keeps smooth edges.
GlyphImage addToAtlas(Atlas& atlas, const Coverage& shape) {
    // The two extra pixels each way are the clear rim. The shape is written from (1, 1), and the
    // returned left and top move back by one to make up for it.
    Bitmap bitmap(shape.width + 2, shape.height + 2);
    const std::uint8_t* value = shape.values.data();
    for (int y = 0; y < shape.height; ++y) {
        Pixel* to = &bitmap.at(1, y + 1);
        for (int x = 0; x < shape.width; ++x, ++value) to[x] = {*value, *value, *value, *value};
    }
    return {atlas.add(bitmap), static_cast<float>(shape.left - 1), static_cast<float>(shape.top - 1),
            static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}
}  // namespace

// The reference points into the map. Adding other images leaves it valid, but a later call that
// finds a new atlas generation clears the map and ends it.
const GlyphImage& GlyphCache::image(Atlas& atlas, const Glyph& glyph, const GlyphLook& look) {
    if (atlasGeneration_ != atlas.generation()) {
        images_.clear();
        atlasGeneration_ = atlas.generation();
    }
    const Quarters size(look.size), shift(look.shift), outline(look.outline), shadow(look.shadow);
    // 16 bits of index, 2 of face and one each for bold and italic make 20. They sit above four
    // counts of 11 bits, which fills the 64 bits exactly, so a wider field would run into its
    // neighbour.
    const std::uint64_t shape = glyph.index << 4 | glyph.face << 2 | glyph.bold << 1 | glyph.italic;
    const std::uint64_t key = shape << 44 | size.count << 33 | shift.count << 22 | outline.count << 11 | shadow.count;
    if (const auto known = images_.find(key); known != images_.end()) return known->second;

    // Uses the rounded values, not those of `look`, so that the image depends on nothing but its
    // key.
    Coverage coverage = global<Font>().rasterize(glyph, size.pixels(), shift.pixels());
    // Stores an image of zero width, so a blank isn't rasterized again and callers can tell that
    // there is nothing to draw.
    if (coverage.values.empty()) return images_[key];
    // An outline below an eighth of a pixel rounds to zero and, without a shadow, gives the plain
    // letter.
    if (outline.count + shadow.count > 0) coverage = grown(coverage, outline.pixels(), shadow.pixels());
    return images_[key] = addToAtlas(atlas, coverage);
}

}  // namespace engine
