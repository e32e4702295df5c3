// Turns draw lists into pixels with OpenGL. It draws for the window, or, where none is open, for an unseen one that it
// makes on first use. A game that is never drawn never loads OpenGL. Reached through global<GraphicsDevice>().
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawList;

class GraphicsDevice {
public:
    ~GraphicsDevice();

    // The window stays the caller's, who detaches before destroying it.
    void attach(SDL_Window* window);
    void detach();

    // Of the window, in real pixels.
    Vec2i outputSize() const;
    // Shows the list stretched over `viewport`, with bars around it. It is drawn with `renderScale` of its pixels.
    void present(const DrawList& list, const Rect& viewport, Vec2 renderScale);
    Bitmap capture(const DrawList& list);

    // For the benchmarks, which hand the same batches straight to SDL to see what this class adds to them.
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Texture* pageTexture(int page) const { return pages_.at(static_cast<std::size_t>(page)); }
    // The atlas's pages and the spare, which is made once and kept when the atlas shrinks.
    int textureCount() const { return static_cast<int>(pages_.size()); }

private:
    void openUnseen();
    void upload(const DrawList& list);
    void addPage();
    void drawInBuffer(const DrawList& list, Vec2i size);
    void draw(const DrawList& list);
    void setColor(const Color& color);

    SDL_Window* unseenWindow_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> pages_;
    bool spareMade_ = false;
    SDL_Texture* buffer_ = nullptr;
    Vec2i bufferSize_{};
};

}  // namespace engine
