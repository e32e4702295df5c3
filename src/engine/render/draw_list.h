// One frame's triangles, in the order they are painted. Whoever draws sets a transform and then speaks in its own
// units, y up; the list projects, clips and batches. It needs no graphics device.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/atlas.h"

namespace engine {

class Sprite;

struct Paint {
    Color tint{1, 1, 1, 1};
    float grey = 0;  // 0 keeps the picture's colours, 1 drains them.
    bool additive = false;
};

struct Vertex {
    Vec2 position{};
    Vec2 uv{};  // 0..1 over the sprite, from its bottom left.
    Color color{1, 1, 1, 1};
};

class DrawList {
public:
    // Nearer than this to nothing counts as nothing: a perspective divisor, a sum of borders.
    static constexpr float kFlat = 1e-4f;

    // Pixels from the top left of the target, as graphics devices want them.
    struct ScreenVertex {
        float x, y, u, v;
        Pixel color;
    };

    // A run of indices on one atlas page: one draw call.
    struct Batch {
        int page;
        int firstIndex;
        int indexCount;
    };

    // Empties the list for a target of this many pixels.
    void begin(Atlas& atlas, Vec2 targetSize);
    // A camera's world-to-screen matrix; the identity draws in screen pixels. Resets the transform.
    void setView(const glm::mat4& worldToScreen);
    void setTransform(const glm::mat4& localToWorld);
    // Puts the edges of unturned, unscaled pictures on whole pixels: crisp for a canvas, jerky for a slow walker.
    void setSnapping(bool snapping) { snapping_ = snapping; }

    // Until the matching pop, draws only inside `rect` (its screen bounds, if it is turned). Clips nest.
    void pushClip(const Rect& rect);
    void popClip();
    // False if all of `rect` is clipped or off screen.
    bool isVisible(const Rect& rect) const;

    void fillRect(const Rect& rect, const Paint& paint);
    // A negative width or height mirrors the picture.
    void drawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint = {});
    // Nine-sliced, with `borderScale` local units to a pixel of the border. The border shrinks where it wouldn't fit.
    void drawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, float borderScale = 1);
    // Without a sprite the triangles are plain colour.
    void drawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Paint& paint = {});

    // For those who fill the atlas themselves, as text does.
    Atlas& atlas() const { return *atlas_; }
    void drawRegion(const AtlasRegion& region, const Rect& rect, Pixel color);
    void drawScreenQuad(const AtlasRegion& region, float left, float top, float right, float bottom, Pixel color);
    static Pixel premultiply(const Paint& paint);

    // Under the current transform: a local point in target pixels from the top left, the pixels to a local unit along
    // each axis, and whether things are neither turned, mirrored nor stretched.
    Vec2 project(Vec2 local) const {
        const float w = std::max(origin_.z + axisX_.z * local.x + axisY_.z * local.y, kFlat);
        const Vec2 point{origin_.x + axisX_.x * local.x + axisY_.x * local.y,
                         origin_.y + axisX_.y * local.x + axisY_.y * local.y};
        // Only a perspective camera pays for the division.
        return w == 1 ? point : point / w;
    }
    Vec2 pixelScale() const { return pixelScale_; }
    bool isUpright() const;

    Vec2 targetSize() const { return targetSize_; }
    const std::vector<ScreenVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    // Ends whatever clips were left open.
    void resetClips() { clips_.resize(1); }

    Color background{0, 0, 0, 1};

private:
    struct Bounds {
        float left, top, right, bottom;
    };

    // A rectangle's corners on the target, in the order (left, bottom), (right, bottom), (right, top), (left, top).
    using Corners = std::array<Vec2, 4>;

    Corners cornersOf(const Rect& rect) const;
    static Bounds boundsOf(const Corners& corners);
    bool isVisible(const Bounds& bounds) const;
    AtlasRegion whiteRegion() const;
    float rasterScale(const Sprite& sprite, std::span<const Vertex> vertices, std::span<const int> indices) const;
    void addPicture(const AtlasRegion& region, const Rect& rect, Pixel color, bool snap);
    void addPicture(const AtlasRegion& region, const Corners& corners, Pixel color, bool snap);
    bool shouldSnap() const;
    void addPolygon(int page, std::span<const ScreenVertex> polygon);
    void addClipped(int page, std::span<const ScreenVertex> polygon);
    void addFan(int page, std::span<const ScreenVertex> polygon);

    Atlas* atlas_ = nullptr;
    Vec2 targetSize_{};
    glm::mat4 view_{1};
    // Local (x, y, 1) to target (x, y, w): what is drawn is flat, so three columns do.
    Vec3 axisX_{}, axisY_{}, origin_{};
    Vec2 pixelScale_{1, 1};
    bool snapping_ = false;
    std::vector<Bounds> clips_;
    std::vector<ScreenVertex> projected_;
    std::vector<ScreenVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
