// Pixels in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Colour is premultiplied by alpha throughout the renderer: edges filter without fringes, and a colour with no alpha
// adds light, so glowing and ordinary things share a draw call.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Rows run from the top down.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// Draws an SVG document at the size that its root element gives.
Bitmap rasterizeSvg(std::string_view svg);

// From the bytes of a picture file, such as a PNG or a JPEG.
Bitmap decodeImage(std::string_view bytes);

void savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
