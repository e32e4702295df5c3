/*
 * Reads the system's clocks and memory figures, and replays a captured draw list through SDL's raw
 * geometry call. The replay has two halves: take() copies the vertices and renumbers each batch's
 * indices, and draw() submits that copy without going back to the list. Both draw() and
 * finishDrawing() use the renderer of the global graphics device, so they need one that is already
 * set up.
 */
#include "drawing.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/platform/graphics_device.h"

namespace bench {

using engine::global;
using engine::GraphicsDevice;

namespace {

// The clocks start from different points, so only the difference of two readings of the same clock
// means anything.
double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A line of /proc/self/status such as "VmRSS:   51234 kB".
double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field includes its colon, and strtod skips the blanks and stops at the unit: 51234
        // kB gives about 50.0.
        if (line.starts_with(field)) return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024;
    }
    // Also the answer where the status file can't be opened.
    return 0;
}

}  // namespace

void drawUnseen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

void finishDrawing() {
    SDL_Renderer* renderer = global<GraphicsDevice>().sdlRenderer();
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    // Reading a pixel back makes SDL send its queued commands and wait for their result; one pixel
    // keeps the copying itself negligible.
    if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4) != 0)
        engine::fail("can't read the frame back: {}", SDL_GetError());
}

double wallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double processMilliseconds() {
    return milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double threadMilliseconds() {
    return milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

void StraightToSdl::take(const engine::DrawList& list) {
    vertices_ = list.vertices();
    calls_.clear();
    for (const engine::DrawList::Batch& batch : list.batches()) {
        const int* first = &list.indices()[batch.firstIndex];
        Call& call = calls_.emplace_back(Call{.page = batch.page, .firstVertex = *first});
        call.indices.assign(first, first + batch.indexCount);
        // Indices 400, 401, 402, 400, 402, 403 become 0, 1, 2, 0, 2, 3, counted from the batch's
        // own first vertex. The last one then gives the vertex count, 4, so a batch must not be
        // empty and must end on its highest index.
        for (int& index : call.indices) index -= *first;
        call.vertexCount = call.indices.back() + 1;
    }
    background_ = engine::DrawList::premultiply({list.background});
}

void StraightToSdl::draw() const {
    constexpr int kStride = sizeof(engine::DrawList::ScreenVertex);
    GraphicsDevice& device = global<GraphicsDevice>();
    SDL_Renderer* renderer = device.sdlRenderer();
    // Null means the window itself, and below it the whole of its area, whatever target and
    // viewport were set before.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, background_.a);
    SDL_RenderClear(renderer);
    for (const Call& call : calls_) {
        const engine::DrawList::ScreenVertex& vertex = vertices_[static_cast<std::size_t>(call.firstVertex)];
        // Position, colour and texture coordinates lie interleaved in one vertex, hence three
        // pointers into it with the same stride.
        SDL_RenderGeometryRaw(renderer, device.pageTexture(call.page), &vertex.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&vertex.color), kStride, &vertex.u, kStride,
                              call.vertexCount, call.indices.data(), static_cast<int>(call.indices.size()),
                              sizeof(int));
    }
    SDL_RenderPresent(renderer);
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

}  // namespace bench
