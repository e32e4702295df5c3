// A picture. Nearly all are SVG files, drawn into the atlas on demand at the size they have on screen: those that a
// frame asks for are drawn side by side once it is built, and a picture read again finds what it had drawn, by its
// content, while the atlas keeps it. The root element may carry, beside its width and height:
//   data-border="24" or "left top right bottom"   the nine-slice border, in the picture's pixels
//   data-pivot="0.5 0"                            the point a world sprite stands on; 0..1 from the bottom left
//   data-ppu="100"                                pixels per world unit
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"

namespace engine {

struct AssetFile;

class Sprite {
public:
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool any() const { return left + top + right + bottom > 0; }
    };

    // An address ending in ".png", or in nothing, is served by the SVG file of the same stem.
    static std::string locate(std::string_view address);
    static std::shared_ptr<Sprite> load(const AssetFile& file);
    static constexpr bool kKeepLoaded = true;

    static std::shared_ptr<Sprite> fromSvg(std::string address, std::string svg);
    static std::shared_ptr<Sprite> fromBitmap(Bitmap bitmap);

    const std::string& address() const { return address_; }
    // The file's stem.
    std::string name() const;
    // In the picture's own pixels, which are also its native size on a canvas.
    Vec2 size() const { return size_; }
    Vec2 pivot() const { return pivot_; }
    const Border& border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 worldSize() const { return size_ / pixelsPerUnit_; }

    // Where the atlas holds this picture, fine enough for `scale` screen pixels to each of its own.
    AtlasRegion region(Atlas& atlas, float scale, float grey) const;

private:
    struct Raster {
        int level;
        int greyStep;
        AtlasRegion region;
    };

    // The pixels of the picture drawn at `scale`.
    Vec2i rasterSize(float scale) const;
    static Bitmap rasterize(const std::string& svg, const std::string& viewBox, Vec2i size);

    std::string address_;
    std::shared_ptr<const std::string> svg_;
    // What the atlas knows the content by.
    std::uint64_t contentHash_ = 0;
    Bitmap bitmap_;
    std::string viewBox_;
    Vec2 size_{};
    Vec2 pivot_{0.5f, 0.5f};
    Border border_;
    float pixelsPerUnit_ = 100;
    mutable std::vector<Raster> rasters_;
    mutable int atlasGeneration_ = -1;
};

using SpritePtr = std::shared_ptr<Sprite>;

// Pixels that a camera has drawn, usable wherever a picture is.
using Texture = Sprite;

}  // namespace engine
