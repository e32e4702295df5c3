/*
 * Turns rectangles, sprites and meshes in local units into coloured, textured triangles in target
 * pixels, batched by atlas page. begin must come first, for it sets the atlas, the target size and
 * the bottom clip that the drawing calls read. setView and then setTransform work out the columns
 * that project uses. Pictures pass through addPolygon, which drops them, clips them or hands them
 * whole to addFan, where vertices and indices are stored. drawTriangles stores a mesh directly if
 * it lies wholly inside the clip, and otherwise sends its triangles down the same path one by one.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/error.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {
using ScreenVertex = DrawList::ScreenVertex;

constexpr float kFlat = DrawList::kFlat;

// Each of the four sides of a clip adds at most one corner to a convex quad; the rest is room for rounding.
struct Polygon {
    std::array<ScreenVertex, 16> corners;
    std::size_t count = 0;

    void add(const ScreenVertex& corner) {
        // A corner beyond the sixteenth is dropped, so the array can't overflow.
        if (count < corners.size()) corners[count++] = corner;
    }
};

ScreenVertex between(const ScreenVertex& a, const ScreenVertex& b, float t) {
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    const auto channel = [&](std::uint8_t from, std::uint8_t to) {
        // The cast cuts off the fraction, so the added half makes it round: halfway from 0 to 255
        // is 127.5, which becomes 128.
        return static_cast<std::uint8_t>(mix(from, to) + 0.5f);
    };
    return {mix(a.x, b.x),
            mix(a.y, b.y),
            mix(a.u, b.u),
            mix(a.v, b.v),
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)}};
}

// The part of a polygon where `sign * (coordinate - limit)` isn't negative.
Polygon cut(const Polygon& polygon, float ScreenVertex::*coordinate, float limit, float sign) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const ScreenVertex& from = polygon.corners[i];
        const ScreenVertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromInside = sign * (from.*coordinate - limit);
        const float toInside = sign * (to.*coordinate - limit);
        // Walks the edges in order, keeping each corner that is inside and adding a new one
        // wherever an edge crosses the limit. With limit 100 and sign -1, an edge from x = 80 to x
        // = 120 has the distances 20 and -20, so t is 20 / 40 and the new corner lies at 100. The
        // divisor can't be zero, because the two distances fall on different sides of the test.
        if (fromInside >= 0) kept.add(from);
        if ((fromInside >= 0) != (toInside >= 0)) kept.add(between(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

Color drained(const Color& color, float grey) {
    if (grey <= 0) return color;
    // The weights add up to 1, so white stays white and a grey keeps its brightness. Alpha is left
    // alone.
    const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return lerpClamped(color, Color{luma, luma, luma, color.a}, grey);
}

// One axis of a nine-slice: the four cuts in local units, and in texture coordinates.
struct Slices {
    Slices(float start, float length, float nearBorder, float farBorder, float borderScale, float spriteLength,
           float textureStart, float textureEnd) {
        // Borders that don't fit shrink together: two of 20 in a length of 30 get the scale 0.75,
        // and the cuts fall at 0, 15, 15 and 30. The scale takes the sign of the length, so that a
        // mirrored picture's cuts run backwards from its start. kFlat keeps an axis without
        // borders from dividing by zero.
        const float borders = (nearBorder + farBorder) * borderScale;
        const float scale =
            std::copysign(borderScale * std::min(1.0f, std::abs(length) / std::max(borders, kFlat)), length);
        const float texel = (textureEnd - textureStart) / spriteLength;
        at = {start, start + nearBorder * scale, start + length - farBorder * scale, start + length};
        // The texture cuts ignore the shrinking, so a border that is too big is squeezed and not
        // cropped.
        texture = {textureStart, textureStart + nearBorder * texel, textureEnd - farBorder * texel, textureEnd};
    }

    std::array<float, 4> at, texture;
};
}  // namespace

void DrawList::begin(Atlas& atlas, Vec2 targetSize) {
    atlas_ = &atlas;
    targetSize_ = targetSize;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // The bottom clip is the whole target. It must stay on the stack, since drawing reads
    // clips_.back() without asking whether there is one.
    clips_.assign(1, {0, 0, targetSize.x, targetSize.y});
    snapping_ = false;
    // Comes after targetSize_ is set, because the flip in setView needs the height.
    setView(Mat4(1));
}

void DrawList::setView(const Mat4& worldToScreen) {
    Mat4 flip(1);
    // Makes y run down from the top: on a target 600 high, 100 becomes 500. The height is
    // multiplied by w along with the rest of the column, so this also holds for a perspective
    // view, before the division.
    flip[1].y = -1;
    flip[3].y = targetSize_.y;
    view_ = flip * worldToScreen;
    // The cached columns have the old view multiplied in, so they must be worked out anew. A
    // caller therefore sets the view first and its own transform after it.
    setTransform(Mat4(1));
}

void DrawList::setTransform(const Mat4& localToWorld) {
    const auto viewed = [this](const Vec4& column) {
        const Vec4 result = view_ * column;
        // The third component is w, not depth. Local z is always zero, which is why the matrix's
        // third column is never read.
        return Vec3(result.x, result.y, result.w);
    };
    axisX_ = viewed(localToWorld[0]);
    axisY_ = viewed(localToWorld[1]);
    origin_ = viewed(localToWorld[3]);
    const float w = std::max(origin_.z, kFlat);
    // The length of an axis on the target doesn't change when it is turned. Under perspective the
    // scale is exact only at the origin, whose w is used here.
    pixelScale_ = {std::sqrt(axisX_.x * axisX_.x + axisX_.y * axisX_.y) / w,
                   std::sqrt(axisY_.x * axisY_.x + axisY_.y * axisY_.y) / w};
}

bool DrawList::isUpright() const {
    const float skew = std::abs(axisX_.y) + std::abs(axisY_.x) + std::abs(axisX_.z) + std::abs(axisY_.z);
    // y is flipped, so an even scale of 2 gives 2 and -2, which cancel out; a stretch of 2 by 1
    // leaves 1 and fails. A mirrored or zero x axis makes the right side negative or zero, which
    // the sum can't be below.
    return skew + std::abs(axisX_.x + axisY_.y) < kFlat * axisX_.x;
}

bool DrawList::shouldSnap() const {
    // Comparing x is enough, since isUpright has already found both axes equally long.
    return snapping_ && isUpright() && std::abs(pixelScale_.x - atlas_->screenScale()) < 1e-3f;
}

DrawList::Corners DrawList::cornersOf(const Rect& rect) const {
    // With a negative width, `right` lies to the left of rect.x. The corners keep their order all
    // the same, and this is what mirrors the picture.
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {project({rect.x, rect.y}), project({right, rect.y}), project({right, top}), project({rect.x, top})};
}

DrawList::Bounds DrawList::boundsOf(const Corners& corners) {
    const auto& [a, b, c, d] = corners;
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
}

void DrawList::pushClip(const Rect& rect) {
    const Bounds outer = clips_.back();
    const Bounds inner = boundsOf(cornersOf(rect));
    // A clip can only narrow the one around it. If they don't meet, as with 0 to 100 and 150 to
    // 200, left becomes 150 and right 100; nothing is visible in such a clip, and cutting against
    // it leaves no corners.
    clips_.push_back({std::max(outer.left, inner.left), std::max(outer.top, inner.top),
                      std::min(outer.right, inner.right), std::min(outer.bottom, inner.bottom)});
}

void DrawList::popClip() {
    if (clips_.size() == 1) fail("popClip without pushClip");
    clips_.pop_back();
}

bool DrawList::isVisible(const Rect& rect) const {
    return isVisible(boundsOf(cornersOf(rect)));
}

bool DrawList::isVisible(const Bounds& bounds) const {
    const Bounds& clip = clips_.back();
    // The comparison is strict, so something that only touches the clip's edge, or has no area,
    // counts as hidden.
    return std::max(bounds.left, clip.left) < std::min(bounds.right, clip.right) &&
           std::max(bounds.top, clip.top) < std::min(bounds.bottom, clip.bottom);
}

Pixel DrawList::premultiply(const Paint& paint) {
    const Color color = drained(paint.tint, paint.grey);
    // Written so that NaN comes out as zero.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
    const float alpha = unit(color.a) * 255;
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(unit(value) * alpha + 0.5f); };
    // Half transparent red becomes 128, 0, 0 with alpha 128. An additive paint keeps its colour
    // but gets alpha 0, so the usual premultiplied blend takes nothing away from what lies
    // beneath.
    return {channel(color.r), channel(color.g), channel(color.b), channel(paint.additive ? 0 : 1)};
}

AtlasRegion DrawList::whiteRegion() const {
    constexpr float kSpot = Atlas::kWhiteSpot;
    // Takes the page of the batch under way, so a plain fill never starts a new draw call. This
    // relies on the white spot being at the same place on every page.
    return {batches_.empty() ? 0 : batches_.back().page, kSpot, kSpot, kSpot, kSpot};
}

void DrawList::fillRect(const Rect& rect, const Paint& paint) {
    if (paint.tint.a > 0) addPicture(whiteRegion(), rect, premultiply(paint), shouldSnap());
}

void DrawList::drawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
    if (paint.tint.a <= 0) return;
    const Corners corners = cornersOf(rect);
    // Tested before the atlas is asked for a region, so a hidden sprite costs it nothing.
    if (!isVisible(boundsOf(corners))) return;
    // Target pixels to one sprite pixel, on the axis that is magnified more: a 100 by 50 sprite
    // drawn 200 by 50 pixels large gives 2.
    const float scale = std::max(std::abs(rect.width) * pixelScale_.x / sprite.size().x,
                                 std::abs(rect.height) * pixelScale_.y / sprite.size().y);
    addPicture(sprite.region(*atlas_, scale, paint.grey), corners, premultiply(paint), shouldSnap());
}

void DrawList::drawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale) {
    const Sprite::Border& border = sprite.border();
    if (!border.any()) return drawSprite(sprite, rect, paint);
    if (paint.tint.a <= 0 || !isVisible(rect)) return;

    // The scale is that of the borders, however far the middle is stretched.
    const AtlasRegion whole = sprite.region(*atlas_, borderScale * std::max(pixelScale_.x, pixelScale_.y), paint.grey);
    const Slices x(rect.x, rect.width, border.left, border.right, borderScale, sprite.size().x, whole.left,
                   whole.right);
    const Slices y(rect.y, rect.height, border.bottom, border.top, borderScale, sprite.size().y, whole.bottom,
                   whole.top);
    const Pixel color = premultiply(paint);
    const bool snap = shouldSnap();
    // Neighbouring cells share their very corners, so no rounding can open a crack between them.
    ScreenVertex grid[4][4];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            Vec2 point = project({x.at[column], y.at[row]});
            // Of two edges that come out as 10.4999 and 20.5, this makes 11 and 21, still 10
            // apart. Adding just 0.5 would give 10 and 21.
            if (snap) point = glm::floor(point + 0.51f);
            grid[row][column] = {point.x, point.y, x.texture[column], y.texture[row], color};
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A missing border, or a middle squeezed to nothing, makes two cuts equal and the cell
            // between them empty.
            if (x.at[column] == x.at[column + 1] || y.at[row] == y.at[row + 1]) continue;
            const ScreenVertex cell[] = {grid[row][column], grid[row][column + 1], grid[row + 1][column + 1],
                                         grid[row + 1][column]};
            addPolygon(whole.page, cell);
        }
    }
}

// The most that any triangle's first edge magnifies the picture.
float DrawList::rasterScale(const Sprite& sprite, std::span<const Vertex> vertices,
                            std::span<const int> indices) const {
    float most = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& from = vertices[indices[i]];
        const Vertex& to = vertices[indices[i + 1]];
        const float inPicture = lengthSquared((to.uv - from.uv) * sprite.size());
        // An edge shorter than one sprite pixel is skipped, as dividing by almost nothing would
        // give a huge scale. Both lengths stay squared until the end: 100 target pixels over 50
        // sprite pixels is 10000 / 2500 = 4, whose root is 2.
        if (inPicture >= 1)
            most = std::max(most, lengthSquared((to.position - from.position) * pixelScale_) / inPicture);
    }
    return std::sqrt(most);
}

void DrawList::drawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                             const Paint& paint) {
    if (indices.empty() || paint.tint.a <= 0) return;
    int lowest = indices.front(), highest = indices.front();
    for (const int index : indices) {
        // The cast turns a negative index into a huge one, so one comparison catches both ends. It
        // must run before rasterScale, which reads the vertices through these indices.
        if (static_cast<std::size_t>(index) >= vertices.size())
            fail("a mesh of {} vertices has no vertex {}", vertices.size(), index);
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
    }
    const AtlasRegion region =
        sprite ? sprite->region(*atlas_, rasterScale(*sprite, vertices, indices), paint.grey) : whiteRegion();
    projected_.clear();
    Bounds bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // One infinite or NaN coordinate makes the whole sum so. The bounds alone wouldn't show it,
    // because min and max can pass over a NaN.
    float sum = 0;
    // Neighbouring corners mostly share their colour, and the premultiplied pixel with it.
    const Vertex* lastColored = nullptr;
    Pixel pixel{};
    for (const Vertex& vertex : vertices) {
        const Vec2 point = project(vertex.position);
        if (!lastColored || !(vertex.color == lastColored->color)) {
            pixel = premultiply({vertex.color * paint.tint, paint.grey, paint.additive});
            lastColored = &vertex;
        }
        // The clamp keeps a uv outside 0..1 from reaching into the neighbouring pictures on the
        // page.
        projected_.push_back({point.x, point.y, lerpClamped(region.left, region.right, vertex.uv.x),
                              lerpClamped(region.bottom, region.top, vertex.uv.y), pixel});
        bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x),
                  std::max(bounds.bottom, point.y)};
        sum += point.x + point.y;
    }

    // All inside the clip: the triangles go in as they are, sharing their corners. A batch's vertices must run from
    // its first index to its last, so the mesh must begin with its lowest and end with its highest.
    const Bounds& clip = clips_.back();
    const bool inside = bounds.left >= clip.left && bounds.right <= clip.right && bounds.top >= clip.top &&
                        bounds.bottom <= clip.bottom;
    // A quad's 0, 1, 2, 0, 2, 3 passes, as it begins with its lowest index and ends with its
    // highest. Indices left over from the last full triangle would shift every later triangle in
    // the batch, so such a mesh takes the slow way.
    if (inside && std::isfinite(sum) && indices.size() % 3 == 0 && lowest == indices.front() &&
        highest == indices.back()) {
        if (batches_.empty() || batches_.back().page != region.page)
            batches_.push_back({region.page, static_cast<int>(indices_.size()), 0});
        const int first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), projected_.begin(), projected_.end());
        for (const int index : indices) indices_.push_back(first + index);
        batches_.back().indexCount += static_cast<int>(indices.size());
        return;
    }
    // Here each triangle gets three vertices of its own and is tested alone, so one with a broken
    // position drops out without taking the rest along. Leftover indices are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const ScreenVertex triangle[] = {projected_[indices[i]], projected_[indices[i + 1]],
                                         projected_[indices[i + 2]]};
        addPolygon(region.page, triangle);
    }
}

void DrawList::drawRegion(const AtlasRegion& region, const Rect& rect, Pixel color) {
    addPicture(region, rect, color, false);
}

void DrawList::drawScreenQuad(const AtlasRegion& region, float left, float top, float right, float bottom,
                              Pixel color) {
    // These are target pixels already, so the transform is passed over, but the clip still
    // applies.
    const ScreenVertex corners[] = {{left, bottom, region.left, region.bottom, color},
                                    {right, bottom, region.right, region.bottom, color},
                                    {right, top, region.right, region.top, color},
                                    {left, top, region.left, region.top, color}};
    addPolygon(region.page, corners);
}

void DrawList::addPicture(const AtlasRegion& region, const Rect& rect, Pixel color, bool snap) {
    addPicture(region, cornersOf(rect), color, snap);
}

void DrawList::addPicture(const AtlasRegion& region, const Corners& corners, Pixel color, bool snap) {
    const auto corner = [&](Vec2 point, float u, float v) {
        // A hair past the half, so that both edges of something centred on a half pixel round the same way.
        if (snap) point = glm::floor(point + 0.51f);
        return ScreenVertex{point.x, point.y, u, v, color};
    };
    const ScreenVertex quad[] = {
        corner(corners[0], region.left, region.bottom), corner(corners[1], region.right, region.bottom),
        corner(corners[2], region.right, region.top), corner(corners[3], region.left, region.top)};
    addPolygon(region.page, quad);
}

// Clipping here, not with the device's scissor, lets a scroll view share its draw call with all around it.
void DrawList::addPolygon(int page, std::span<const ScreenVertex> polygon) {
    Bounds bounds{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
    float sum = 0;
    for (const ScreenVertex& corner : polygon) {
        bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y), std::max(bounds.right, corner.x),
                  std::max(bounds.bottom, corner.y)};
        sum += corner.x + corner.y;
    }
    const Bounds& clip = clips_.back();
    const bool outside = bounds.right <= clip.left || bounds.left >= clip.right || bounds.bottom <= clip.top ||
                         bounds.top >= clip.bottom;
    // A single NaN or infinite corner drops the whole polygon.
    if (outside || !std::isfinite(sum)) return;
    const bool inside = bounds.left >= clip.left && bounds.right <= clip.right && bounds.top >= clip.top &&
                        bounds.bottom <= clip.bottom;
    if (inside) return addFan(page, polygon);
    addClipped(page, polygon);
}

void DrawList::addClipped(int page, std::span<const ScreenVertex> polygon) {
    Polygon kept;
    for (const ScreenVertex& corner : polygon) kept.add(corner);
    const Bounds& clip = clips_.back();
    // Sign 1 keeps what lies beyond the limit, -1 what lies before it. Each cut of a convex
    // polygon is convex again, as addFan needs.
    kept = cut(cut(kept, &ScreenVertex::x, clip.left, 1), &ScreenVertex::x, clip.right, -1);
    kept = cut(cut(kept, &ScreenVertex::y, clip.top, 1), &ScreenVertex::y, clip.bottom, -1);
    if (kept.count >= 3) addFan(page, {kept.corners.data(), kept.count});
}

void DrawList::addFan(int page, std::span<const ScreenVertex> polygon) {
    // Only a change of page starts a batch, so paint order is kept and a batch's indices lie
    // together.
    if (batches_.empty() || batches_.back().page != page)
        batches_.push_back({page, static_cast<int>(indices_.size()), 0});
    const int first = static_cast<int>(vertices_.size());
    const int last = first + static_cast<int>(polygon.size()) - 1;
    for (const ScreenVertex& corner : polygon) vertices_.push_back(corner);
    // All triangles share the first corner: a quad stored from vertex 8 on becomes 8, 9, 10 and 8,
    // 10, 11. It thus begins with its lowest index and ends with its highest, as a batch requires.
    for (int corner = first + 1; corner < last; ++corner) {
        indices_.push_back(first);
        indices_.push_back(corner);
        indices_.push_back(corner + 1);
        batches_.back().indexCount += 3;
    }
}

}  // namespace engine
