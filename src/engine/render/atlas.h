// The few large textures that all pictures and glyphs are packed into, so that a whole screen takes a handful of draw
// calls. It lives in ordinary memory; a graphics device copies what has changed. Nothing is ever taken out: when the
// atlas has grown too large, or the screen changes size, it starts afresh and is refilled by what is still drawn.
//
// A bitmap may be added under a key that names what it shows, such as a picture's content at one size: whoever asks
// for the same key later, a picture read again after it was let go included, finds the same pixels while they last.
// It may also be made later: its place is handed out at once, and the bitmaps that a frame asked for are made side by
// side when the frame's patches are taken.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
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

    struct Key {
        std::uint64_t content = 0;  // a hash of what the bitmap is made from
        std::uint64_t length = 0;   // and its length, which a stale content would rarely share as well
        int size = 0;
        int variant = 0;

        bool operator==(const Key&) const = default;
    };

    AtlasRegion add(const Bitmap& bitmap);
    AtlasRegion add(const Bitmap& bitmap, const Key& key);
    // Null when nothing was added under the key since the atlas last started afresh.
    const AtlasRegion* find(const Key& key) const;
    // Hands out the place of a bitmap of this many pixels, which `make` draws when the patches are taken. It must be
    // safe to call on another thread, and give a bitmap of that size.
    AtlasRegion addLater(int width, int height, const Key& key, std::function<Bitmap()> make);

    // Call between frames only: regions handed out earlier may become void, which `generation` tells.
    void beginFrame(float screenScale);
    void clear();
    int generation() const { return generation_; }
    // Screen pixels to a design pixel.
    float screenScale() const { return screenScale_; }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // What was added since the last call. Makes what was added for later first; if any of it fails, its place stays
    // clear, and once the rest is made the first error comes out here, as it would have from `add`, and the patches
    // wait for the next call.
    std::vector<Patch> takePatches();

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return key.content ^ (key.length * 0x9E3779B97F4A7C15) ^ (static_cast<std::size_t>(key.size) << 8) ^
                   static_cast<std::size_t>(key.variant);
        }
    };
    struct Later {
        std::size_t patch;
        int width, height;
        std::function<Bitmap()> make;
    };

    struct Shelf {
        int y, height, used;
    };
    using Page = std::vector<Shelf>;

    static Shelf* findShelf(Page& page, int width, int height);
    void addPage();
    // Where a bitmap of this size with its rim goes; the patch is the last of `patches_`.
    AtlasRegion place(int width, int height);
    void makeLater();

    std::vector<Page> pages_;
    std::vector<Patch> patches_;
    std::vector<Later> later_;
    std::unordered_map<Key, AtlasRegion, KeyHash> keyed_;
    int generation_ = 0;
    float screenScale_ = 1;
};

}  // namespace engine
