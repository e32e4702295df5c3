/*
 * Packs bitmaps into pages by shelves: a page is a stack of rows, each filled from left to right.
 * `place` finds the room and appends an empty patch, which `add` fills at once and `makeLater`
 * fills when `takePatches` is called. `beginFrame` belongs before a frame's first bitmap, since it
 * may void the regions handed out so far.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/jobs.h"

namespace engine {

namespace {
constexpr int kMostPages = 4;
constexpr int kWhiteSize = 4;
// Small pictures are drawn by the thousand and in any order, so each change of page among them costs a draw call. The
// first page is theirs alone.
constexpr int kLargestSmallArea = 400 * 400;

// The rim repeats the edge, so that filtering never reaches a neighbour and tiles meet without a seam.
Bitmap withRim(const Bitmap& bitmap) {
    Bitmap rimmed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        // The clamp repeats the first and last rows, so the corners are filled too: 3 rows become
        // 0, 0, 1, 2, 2. The bitmap must not be empty, which `place` has made sure of by now.
        const Pixel* from = &bitmap.at(0, std::clamp(y - 1, 0, bitmap.height - 1));
        Pixel* to = &rimmed.at(0, y);
        to[0] = from[0];
        std::copy_n(from, bitmap.width, to + 1);
        to[bitmap.width + 1] = from[bitmap.width - 1];
    }
    return rimmed;
}
}  // namespace

AtlasRegion Atlas::add(const Bitmap& bitmap) {
    const AtlasRegion region = place(bitmap.width, bitmap.height);
    patches_.back().bitmap = withRim(bitmap);
    return region;
}

AtlasRegion Atlas::add(const Bitmap& bitmap, const Key& key) {
    // The key is stored only once `add` has succeeded. A key used twice gets the newer pixels; the
    // older ones keep their room until `clear`.
    return keyed_[key] = add(bitmap);
}

const AtlasRegion* Atlas::find(const Key& key) const {
    const auto found = keyed_.find(key);
    return found == keyed_.end() ? nullptr : &found->second;
}

AtlasRegion Atlas::addLater(int width, int height, const Key& key, std::function<Bitmap()> make) {
    const AtlasRegion region = place(width, height);
    later_.push_back({patches_.size() - 1, width, height, std::move(make)});
    return keyed_[key] = region;
}

AtlasRegion Atlas::place(int bitmapWidth, int bitmapHeight) {
    if (bitmapWidth <= 0 || bitmapHeight <= 0 || std::max(bitmapWidth, bitmapHeight) > kLargestBitmap) {
        fail("a bitmap of {} x {} pixels doesn't go into the atlas", bitmapWidth, bitmapHeight);
    }
    const int width = bitmapWidth + 2;
    const int height = bitmapHeight + 2;
    // Ends at a new page at the latest: the largest bitmap takes 4090 pixels with its rim, and
    // 4092 rows are left below the white shelf.
    for (int page = width * height > kLargestSmallArea ? 1 : 0;; ++page) {
        while (page >= pageCount()) addPage();
        Shelf* shelf = findShelf(pages_[page], width, height);
        if (!shelf) continue;

        const int x = std::exchange(shelf->used, shelf->used + width);
        patches_.push_back({page, x, shelf->y, {}});
        const auto coordinate = [](int pixel) { return static_cast<float>(pixel) / kPageSize; };
        // The region leaves out the rim: a picture 10 wide placed at x = 100 takes up 12 columns,
        // and its region runs from 101 to 111.
        return {page, coordinate(x + 1), coordinate(shelf->y + 1), coordinate(x + width - 1),
                coordinate(shelf->y + height - 1)};
    }
}

// The lowest shelf with room that isn't much too tall, else a new one.
Atlas::Shelf* Atlas::findShelf(Page& page, int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : page) {
        // For a height of 20, shelves from 20 to 38 will do.
        const bool fits =
            shelf.used + width <= kPageSize && shelf.height >= height && shelf.height <= height * 3 / 2 + 8;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (best) return best;

    const int top = page.back().y + page.back().height;
    if (top + height > kPageSize) return nullptr;
    // Rounded up to a multiple of 8, so that similar heights can share a shelf: 20 opens one of
    // 24.
    return &page.emplace_back(Shelf{top, std::min((height + 7) / 8 * 8, kPageSize - top), 0});
}

void Atlas::addPage() {
    Bitmap white(kWhiteSize, kWhiteSize);
    std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
    // The count before the push below is the new page's index.
    patches_.push_back({pageCount(), 0, 0, std::move(white)});
    pages_.push_back({Shelf{0, kWhiteSize, kWhiteSize}});
}

void Atlas::beginFrame(float screenScale) {
    if (pages_.empty() || pageCount() > kMostPages || screenScale != screenScale_) clear();
    screenScale_ = screenScale;
}

void Atlas::clear() {
    pages_.clear();
    patches_.clear();
    later_.clear();
    keyed_.clear();
    ++generation_;
    addPage();
}

std::vector<Atlas::Patch> Atlas::takePatches() {
    makeLater();
    return std::exchange(patches_, {});
}

void Atlas::makeLater() {
    // Emptied first, so a bitmap that fails is not tried again at the next call.
    const std::vector<Later> later = std::exchange(later_, {});
    std::vector<std::exception_ptr> errors(later.size());
    parallelFor(static_cast<int>(later.size()), 1, [&](int index) {
        const Later& job = later[static_cast<std::size_t>(index)];
        // Each job writes only to its own patch and error. `make` must not add to the atlas, since
        // `patches_` has to stay put meanwhile.
        Patch& patch = patches_[job.patch];
        try {
            const Bitmap bitmap = job.make();
            if (bitmap.width != job.width || bitmap.height != job.height) {
                fail("a bitmap of {} x {} pixels came for a place of {} x {}", bitmap.width, bitmap.height, job.width,
                     job.height);
            }
            patch.bitmap = withRim(bitmap);
        } catch (const std::exception&) {
            errors[static_cast<std::size_t>(index)] = std::current_exception();
            patch.bitmap = Bitmap(job.width + 2, job.height + 2);
        }
    });
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace engine
