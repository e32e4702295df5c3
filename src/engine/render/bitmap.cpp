/*
 * Turns SVG documents and picture files into premultiplied bitmaps by way of SDL surfaces, and
 * writes bitmaps out as PNG. Both readers end in `premultiplied`, and a failure of the library is
 * thrown as an error with SDL's own message.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/base/error.h"

namespace engine {

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 rounds to the nearest value: 101 at alpha 128 is 50.7 and gives 51. At alpha 255 a
// channel keeps its value.
std::uint8_t scaled(unsigned channel, unsigned alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// The surface holds red, green, blue and alpha bytes.
Bitmap premultiplied(const Surface& surface) {
    Bitmap bitmap(surface->w, surface->h);
    Pixel* to = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by the pitch, since a surface may pad them.
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < bitmap.width; ++x, from += 4) {
            *to++ = {scaled(from[0], from[3]), scaled(from[1], from[3]), scaled(from[2], from[3]), from[3]};
        }
    }
    return bitmap;
}
}  // namespace

Bitmap rasterizeSvg(std::string_view svg) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(IMG_LoadSVG_RW(source), SDL_FreeSurface);
    // The SVG loader leaves its source open, unlike the call in `decodeImage`, whose 1 has it
    // closed.
    SDL_RWclose(source);
    if (!surface) fail("the SVG can't be drawn: {}", SDL_GetError());
    return premultiplied(surface);
}

Bitmap decodeImage(std::string_view bytes) {
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    // A failed decoding passes null on, so the one check below covers both steps.
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) fail("the picture can't be read: {}", SDL_GetError());
    return premultiplied(surface);
}

void savePng(const Bitmap& bitmap, const std::string& path) {
    // The surface borrows the bitmap's pixels without a copy, so freeing it leaves them alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) fail("can't write {}: {}", path, SDL_GetError());
}

}  // namespace engine
