// The few large textures that all pictures and glyphs are packed into, so that a whole screen takes a handful of draw
// calls. It lives in ordinary memory; a graphics device copies what has changed. Nothing is ever taken out: when the
// atlas has grown too large, or the screen changes size, it starts afresh and is refilled by what is still drawn.
#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

struct AtlasRegion {
    int page = 0;
    float left = 0, top = 0, right = 0, bottom = 0;  // Texture coordinates.
};

// Reached through global<Atlas>().
class Atlas {
public:
    static constexpr int kPageSize = 4096;
    // Every page has a white patch here, so plain shapes join whichever batch is open.
    static constexpr float kWhiteSpot = 2.0f / kPageSize;
    static constexpr int kLargestBitmap = kPageSize - 8;

    // A bitmap, with its one-pixel rim, and where on which page it goes.
    struct Patch {
        int page, x, y;
        Bitmap bitmap;
    };

    AtlasRegion add(const Bitmap& bitmap);

    // Call between frames only: regions handed out earlier may become void, which `generation` tells.
    void beginFrame(float screenScale);
    void clear();
    int generation() const { return generation_; }
    // Screen pixels to a design pixel.
    float screenScale() const { return screenScale_; }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // What was added since the last call.
    std::vector<Patch> takePatches();

private:
    struct Shelf {
        int y, height, used;
    };
    using Page = std::vector<Shelf>;

    static Shelf* findShelf(Page& page, int width, int height);
    void addPage();

    std::vector<Page> pages_;
    std::vector<Patch> patches_;
    int generation_ = 0;
    float screenScale_ = 1;
};

}  // namespace engine
