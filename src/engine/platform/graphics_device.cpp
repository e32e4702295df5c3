/*
 * Draws a DrawList through an SDL renderer, either to the window or into a texture that is read
 * back as a bitmap. present and capture both call upload first, so that each atlas page has a
 * texture with its new pixels before draw refers to it. A picture that must be scaled, and each
 * captured one, goes through drawInBuffer into a texture kept between calls. The textures belong
 * to the renderer, so detach drops the references to them along with it.
 */
#include "engine/platform/graphics_device.h"

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace {
constexpr Color kBarColor = Color::fromRgb(0x17122B);

SDL_Texture* createTexture(SDL_Renderer* renderer, SDL_TextureAccess access, Vec2i size) {
    // This is OpenGL's own byte order, which SDL passes on without converting.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
    if (!texture) fail("can't make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// The colours already carry their alpha, so the source is added whole and only what lies beneath
// is weakened: red at half alpha, stored as (128, 0, 0, 128), adds 128 to about half of the old
// red.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
}  // namespace

GraphicsDevice::~GraphicsDevice() {
    detach();
}

void GraphicsDevice::attach(SDL_Window* window) {
    detach();
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) fail("The game needs OpenGL, which doesn't start here ({}).", SDL_GetError());
    SDL_RenderSetVSync(renderer_, 1);
}

void GraphicsDevice::detach() {
    if (!renderer_) return;
    SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
    // Destroying the renderer has destroyed its textures too, so the pointers are only forgotten
    // here.
    pages_.clear();
    spareMade_ = false;
    buffer_ = nullptr;
    // What was in the textures has to be drawn again for the next device.
    if (Atlas* atlas = existingGlobal<Atlas>()) atlas->clear();
    if (unseenWindow_) {
        SDL_DestroyWindow(std::exchange(unseenWindow_, nullptr));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GraphicsDevice::openUnseen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override outranks an SDL_VIDEODRIVER in the environment, and the reset after the start
    // leaves later starts of video their usual choice of driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_Window* window =
        started == 0 ? SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN) : nullptr;
    if (!window) fail("can't draw without a window: {}", SDL_GetError());
    attach(window);
    unseenWindow_ = window;
}

Vec2i GraphicsDevice::outputSize() const {
    Vec2i size;
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

void GraphicsDevice::present(const DrawList& list, const Rect& viewport, Vec2 renderScale) {
    upload(list);
    const SDL_Rect area{toInt(viewport.x), toInt(viewport.y), toInt(viewport.width), toInt(viewport.height)};
    // Rounding up keeps a part of a pixel from being cut off: 801 wide at a scale of 0.5 gives
    // 401.
    const Vec2i size(glm::ceil(list.targetSize() * renderScale));
    const bool stretched = size != Vec2i(area.w, area.h) || renderScale != Vec2(1);
    if (stretched) drawInBuffer(list, size);

    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    // SDL reports the size of the current target, so the window has to be the target again before
    // this.
    const bool barred = outputSize() != Vec2i(area.w, area.h);
    setColor(barred ? kBarColor : list.background);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &area);
    if (stretched) {
        SDL_RenderCopy(renderer_, buffer_, nullptr, nullptr);
    } else {
        setColor(list.background);
        // Clearing ignores the viewport and has given the whole window the bar colour, so the
        // picture's own area needs its background filled in.
        if (barred) SDL_RenderFillRect(renderer_, nullptr);
        draw(list);
    }
    SDL_RenderPresent(renderer_);
}

Bitmap GraphicsDevice::capture(const DrawList& list) {
#ifdef __SANITIZE_ADDRESS__
    // OpenGL drivers keep a few allocations for good, which look like leaks once the driver is unloaded.
    const __lsan::ScopedDisabler driverAllocations;
#endif
    if (!renderer_) openUnseen();
    upload(list);
    const Vec2i size(list.targetSize());
    drawInBuffer(list, size);
    Bitmap bitmap(size.x, size.y);
    // Reads from the buffer, which drawInBuffer leaves as the target. The target is put back
    // before the result is checked, so that a throw can't leave it set.
    const int result =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), size.x * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (result != 0) fail("can't read the picture back: {}", SDL_GetError());
    return bitmap;
}

void GraphicsDevice::upload(const DrawList& list) {
    // A page the atlas no longer uses stays as the spare, and any beyond it go.
    const auto pageCount = static_cast<std::size_t>(list.atlas().pageCount());
    for (; pages_.size() > pageCount + 1; pages_.pop_back()) SDL_DestroyTexture(pages_.back());
    // Counted after the trimming and before new pages are added, so a later difference means that
    // this frame made a texture.
    const std::size_t had = pages_.size();
    while (pages_.size() < pageCount) addPage();
    // Making a page's texture takes OpenGL without a graphics card some 50 ms, so the first screen that starts a page
    // would open late. The first frame that makes none, which is the loading screen's second, makes a spare instead.
    if (!spareMade_ && pages_.size() == had && pages_.size() == pageCount) {
        addPage();
        spareMade_ = true;
    }
    for (const Atlas::Patch& patch : list.atlas().takePatches()) {
        const SDL_Rect area{patch.x, patch.y, patch.bitmap.width, patch.bitmap.height};
        SDL_UpdateTexture(pages_[patch.page], &area, patch.bitmap.pixels.data(), area.w * 4);
    }
}

void GraphicsDevice::addPage() {
    pages_.push_back(createTexture(renderer_, SDL_TEXTUREACCESS_STATIC, Vec2i(Atlas::kPageSize)));
    SDL_SetTextureBlendMode(pages_.back(), premultipliedBlend());
}

void GraphicsDevice::drawInBuffer(const DrawList& list, Vec2i size) {
    if (!buffer_ || size != bufferSize_) {
        if (buffer_) SDL_DestroyTexture(std::exchange(buffer_, nullptr));
        buffer_ = createTexture(renderer_, SDL_TEXTUREACCESS_TARGET, size);
        bufferSize_ = size;
    }
    SDL_SetRenderTarget(renderer_, buffer_);
    // Taken from the rounded size, so the picture reaches the buffer's edges. It is applied after
    // the target is set because a change of target resets the scale.
    const Vec2 scale = Vec2(size) / list.targetSize();
    SDL_RenderSetScale(renderer_, scale.x, scale.y);
    setColor(list.background);
    SDL_RenderClear(renderer_);
    draw(list);
}

void GraphicsDevice::draw(const DrawList& list) {
    constexpr int kStride = sizeof(DrawList::ScreenVertex);
    std::vector<int> indices;
    for (const DrawList::Batch& batch : list.batches()) {
        // SDL checks every vertex it is handed, so each batch gets only its own, which lie together.
        const int* first = &list.indices()[batch.firstIndex];
        indices.assign(first, first + batch.indexCount);
        // Indices 8, 9, 10, 8, 10, 11 become 0, 1, 2, 0, 2, 3, and 4 vertices are passed from
        // vertex 8 on. This needs a batch that isn't empty, whose first index is its lowest and
        // whose last is its highest.
        for (int& index : indices) index -= *first;
        const DrawList::ScreenVertex& vertex = list.vertices()[*first];
        if (SDL_RenderGeometryRaw(renderer_, pages_[batch.page], &vertex.x, kStride,
                                  reinterpret_cast<const SDL_Color*>(&vertex.color), kStride, &vertex.u, kStride,
                                  indices.back() + 1, indices.data(), batch.indexCount, sizeof(int)) != 0) {
            fail("can't draw: {}", SDL_GetError());
        }
    }
}

void GraphicsDevice::setColor(const Color& color) {
    const Pixel pixel = DrawList::premultiply({color});
    SDL_SetRenderDrawColor(renderer_, pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace engine
