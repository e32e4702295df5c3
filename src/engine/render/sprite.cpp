/*
 * Makes sprites from SVG text or from finished bitmaps and supplies atlas regions for them at the
 * scale and greyness asked for. Loading an SVG only reads its measurements; the drawing waits
 * until region() needs a size. region() looks first in the sprite's own list, then in the atlas,
 * where sprites with the same SVG share a raster, and only then orders a new one. Bitmap sprites
 * have no SVG and enter the atlas at a single size.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/base/parse.h"

namespace engine {

namespace {
// A picture is kept at sizes half an octave apart, counted from its native size on this screen, so that a zoom draws
// it only a few times. It is stretched a little before the next size is made: a spring's overshoot needs none.
constexpr float kLevelsPerOctave = 2;
constexpr float kStretchAllowed = 0.3f;
// At two levels per octave the range runs from 1/32 of the native size to 8 times it.
constexpr float kLowestLevel = -10;
constexpr float kHighestLevel = 6;
constexpr float kGreySteps = 4;

// The returned node points into `document`, so the caller must keep that alive while using it.
// Errors don't name the picture; the callers add that.
pugi::xml_node parseSvg(pugi::xml_document& document, const std::string& svg) {
    if (const auto result = document.load_buffer(svg.data(), svg.size()); !result) {
        fail("line {}: {}",
             1 + std::count(svg.begin(), svg.begin() + std::min<std::size_t>(result.offset, svg.size()), '\n'),
             result.description());
    }
    const pugi::xml_node root = document.child("svg");
    if (!root) fail("it is no SVG document");
    return root;
}

// A missing or empty attribute leaves `value` as the result. A "px" ending is cut off, so "64px"
// reads as 64.
template <class T>
T attributeOr(pugi::xml_node node, const char* name, T value) {
    std::string_view text = node.attribute(name).value();
    if (text.ends_with("px")) text.remove_suffix(2);
    if (!text.empty()) fromText(text, value);
    return value;
}

// Removing first makes this work whether or not the attribute was there, without ever leaving two
// of the same name.
pugi::xml_attribute replaceAttribute(pugi::xml_node node, const char* name) {
    node.remove_attribute(name);
    return node.append_attribute(name);
}

// Moves each channel towards the pixel's brightness in whole-number steps of 1/256. The weights
// add up to 256, so white stays white. At an amount of 0.5, a red of (200, 0, 0) has luma 60 and
// becomes (130, 30, 30); alpha is untouched.
void drain(Bitmap& bitmap, float amount) {
    const int share = toInt(amount * 256);
    for (Pixel& pixel : bitmap.pixels) {
        const int luma = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
        const auto mix = [&](int channel) {
            return static_cast<std::uint8_t>(channel + (luma - channel) * share / 256);
        };
        pixel = {mix(pixel.r), mix(pixel.g), mix(pixel.b), pixel.a};
    }
}

// Takes the nearest source pixel, without blending. Both sides shrink by the same ratio, but none
// below one pixel, so a very thin picture doesn't vanish.
Bitmap shrunkToFitAtlas(const Bitmap& bitmap) {
    const int longest = std::max(bitmap.width, bitmap.height);
    if (longest <= Atlas::kLargestBitmap) return bitmap;
    const auto shrink = [&](int length) { return std::max(1, length * Atlas::kLargestBitmap / longest); };
    Bitmap small(shrink(bitmap.width), shrink(bitmap.height));
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            small.at(x, y) = bitmap.at(x * bitmap.width / small.width, y * bitmap.height / small.height);
        }
    }
    return small;
}
}  // namespace

// Both endings lead to the SVG: "ui/star.png" and "ui/star" each become "ui/star.svg".
std::string Sprite::locate(std::string_view address) {
    if (address.ends_with(".png") || address.ends_with(".svg")) address.remove_suffix(4);
    return std::string(address) + ".svg";
}

std::shared_ptr<Sprite> Sprite::load(const AssetFile& file) {
    return fromSvg(file.path, file.bytes);
}

std::shared_ptr<Sprite> Sprite::fromSvg(std::string address, std::string svg) {
    auto sprite = std::make_shared<Sprite>();
    sprite->address_ = std::move(address);
    // The hash must be taken before the text is moved away on the next line.
    sprite->contentHash_ = std::hash<std::string_view>()(svg);
    sprite->svg_ = std::make_shared<const std::string>(std::move(svg));
    try {
        pugi::xml_document document;
        const pugi::xml_node root = parseSvg(document, *sprite->svg_);
        Rect view = attributeOr(root, "viewBox", Rect{});
        // Size and view box stand in for each other: a view box of 64 x 32 without width or height
        // gives that size, and an empty view box becomes the whole size from the origin.
        sprite->size_ = {attributeOr(root, "width", view.width), attributeOr(root, "height", view.height)};
        if (view.empty()) view = Rect::between({0, 0}, sprite->size_);
        sprite->viewBox_ = fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height);
        const Vec4 border = attributeOr(root, "data-border", Vec4(0));
        sprite->border_ = {border.x, border.y, border.z, border.w};
        sprite->pivot_ = attributeOr(root, "data-pivot", sprite->pivot_);
        sprite->pixelsPerUnit_ = attributeOr(root, "data-ppu", sprite->pixelsPerUnit_);
        if (std::min({sprite->size_.x, sprite->size_.y, sprite->pixelsPerUnit_}) <= 0) fail("it has no size");
    } catch (const Error& error) {
        fail("picture {}: {}", sprite->address_, error.what());
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::fromBitmap(Bitmap bitmap) {
    if (bitmap.pixels.empty()) fail("a picture needs at least one pixel");
    auto sprite = std::make_shared<Sprite>();
    sprite->size_ = Vec2(bitmap.width, bitmap.height);
    sprite->bitmap_ = std::move(bitmap);
    return sprite;
}

std::string Sprite::name() const {
    return std::filesystem::path(address_).stem().string();
}

AtlasRegion Sprite::region(Atlas& atlas, float scale, float grey) const {
    // Regions from an earlier generation of the atlas no longer hold, so the sprite's list is
    // dropped before it is searched.
    if (atlasGeneration_ != atlas.generation()) {
        rasters_.clear();
        atlasGeneration_ = atlas.generation();
    }
    // Bitmaps, and scales that are zero, negative or NaN, use the native level, which keeps them
    // away from the logarithm.
    const float octaves = !svg_ || !(scale > 0) ? 0 : std::log2(scale / atlas.screenScale());
    // Rounding up favours a raster that is shrunk over one that is stretched. At 1.1 times native
    // size, 0.275 - 0.3 rounds up to level 0; at 1.2 times, 0.526 - 0.3 gives level 1, which is
    // 1.41 times native.
    const int level = ceilToInt(clampTo(octaves * kLevelsPerOctave - kStretchAllowed, kLowestLevel, kHighestLevel));
    // Greyness goes in quarters, so that a gradual fade makes only a few rasters. Below 0.125 it
    // rounds to none.
    const int greyStep = grey > 0 ? roundToInt(clamp01(grey) * kGreySteps) : 0;
    for (const Raster& raster : rasters_) {
        if (raster.level == level && raster.greyStep == greyStep) return raster.region;
    }

    const auto drained = [greyStep](Bitmap bitmap) {
        if (greyStep > 0) drain(bitmap, static_cast<float>(greyStep) / kGreySteps);
        return bitmap;
    };
    if (!svg_)
        return rasters_.emplace_back(Raster{level, greyStep, atlas.add(drained(shrunkToFitAtlas(bitmap_)))}).region;

    // The view box and size are derived from the text, so they needn't be part of the key.
    const Atlas::Key key{contentHash_, svg_->size(), level, greyStep};
    if (const AtlasRegion* drawn = atlas.find(key))
        return rasters_.emplace_back(Raster{level, greyStep, *drawn}).region;
    const Vec2i size = rasterSize(atlas.screenScale() * std::exp2(static_cast<float>(level) / kLevelsPerOctave));
    const AtlasRegion region =
        atlas.addLater(size.x, size.y, key, [svg = svg_, viewBox = viewBox_, size, drained, address = address_] {
            try {
                return drained(rasterize(*svg, viewBox, size));
            } catch (const Error& error) {
                fail("picture {}: {}", address, error.what());
            }
        });
    return rasters_.emplace_back(Raster{level, greyStep, region}).region;
}

Vec2i Sprite::rasterSize(float scale) const {
    // Caps the longer side at the largest bitmap the atlas takes; the shorter one follows in
    // proportion, but keeps at least one pixel.
    scale = std::min(scale, Atlas::kLargestBitmap / std::max(size_.x, size_.y));
    return {std::max(1, roundToInt(size_.x * scale)), std::max(1, roundToInt(size_.y * scale))};
}

// The picture is made to fill a whole number of pixels each way: a part-covered last row would show as a seam.
Bitmap Sprite::rasterize(const std::string& svg, const std::string& viewBox, Vec2i size) {
    // The text is parsed anew for each size, so the changes below touch only this copy and not the
    // sprite's SVG.
    pugi::xml_document document;
    const pugi::xml_node root = parseSvg(document, svg);
    replaceAttribute(root, "width") = size.x;
    replaceAttribute(root, "height") = size.y;
    // Without a view box, a new width and height would crop or pad the picture instead of scaling
    // it.
    replaceAttribute(root, "viewBox") = viewBox.c_str();
    // Rounding can change the proportions slightly; this lets each axis stretch on its own instead
    // of leaving a margin.
    replaceAttribute(root, "preserveAspectRatio") = "none";
    std::ostringstream resized;
    root.print(resized, "", pugi::format_raw);
    return rasterizeSvg(resized.str());
}

}  // namespace engine
