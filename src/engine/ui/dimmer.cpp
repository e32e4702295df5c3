#include "engine/ui/dimmer.h"

#include <algorithm>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr int kStepsPerCorner = 12;
constexpr float kRectangleCornerRadius = 24;
// The width of the hole's soft edge.
constexpr float kFeather = 10;

// The dark is two bands around the hole: one that fades in, and one from there to beyond the rectangle. Each point of
// the hole's outline gives three vertices.
std::vector<Vertex> bandsAround(Vec2 center, Vec2 halfSize, float radius, float reach) {
    std::vector<Vertex> vertices;
    for (int corner = 0; corner < 4; ++corner) {
        const float firstAngle = static_cast<float>(corner) * 90;
        const Vec2 cornerCenter = center + (halfSize - radius) * glm::sign(rotated({1, 1}, firstAngle));
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const Vec2 outward = rotated({1, 0}, firstAngle + static_cast<float>(step) * 90 / kStepsPerCorner);
            vertices.push_back({cornerCenter + outward * std::max(radius - kFeather, 0.0f), {}, kWhite.withAlpha(0)});
            vertices.push_back({cornerCenter + outward * radius});
            vertices.push_back({cornerCenter + outward * (radius + reach)});
        }
    }
    return vertices;
}

std::vector<int> bandTriangles(int vertexCount) {
    std::vector<int> indices;
    for (int here = 0; here < vertexCount; here += 3) {
        const int next = (here + 3) % vertexCount;
        for (int band = 0; band < 2; ++band) {
            indices.insert(indices.end(),
                           {here + band, here + band + 1, next + band + 1, here + band, next + band + 1, next + band});
        }
    }
    return indices;
}

}  // namespace

Dimmer::Dimmer() {
    color = Color::fromRgb(0x140E28, 0.75f);
    material = Material::make();
}

void Dimmer::cutCircle(Vec2 center, float radius) {
    material->setFloat("_MaskType", 0);
    material->setVector("_Center", {center, 0, 0});
    material->setFloat("_SilderZ", radius);
}

void Dimmer::cutRectangle(Vec2 center, Vec2 size) {
    material->setFloat("_MaskType", 1);
    material->setVector("_Center", {center, 0, 0});
    material->setFloat("_SilderZ", size.x);
    material->setFloat("_SilderW", size.y);
}

void Dimmer::draw(DrawList& list, const Paint& paint) {
    const Rect rect = rectTransform().rect();
    if (!material) return list.fillRect(rect, paint);
    const bool circle = material->getFloat("_MaskType") == 0;
    const float width = material->getFloat("_SilderZ");
    const Vec2 halfSize = circle ? Vec2(width) : Vec2(width, material->getFloat("_SilderW")) / 2.0f;
    if (halfSize.x <= 0 || halfSize.y <= 0) return list.fillRect(rect, paint);

    const GameObject& canvas = Canvas::above(gameObject())->rootCanvas()->gameObject();
    const Vec3 worldCenter = canvas.transformPoint(toVec3(Vec2(material->getVector("_Center"))));
    const Vec2 center(gameObject().inverseTransformPoint(worldCenter));
    const float radius = circle ? width : std::min({kRectangleCornerRadius, halfSize.x, halfSize.y});
    const float reach = glm::distance(center, rect.center()) + glm::length(rect.size());

    const std::vector<Vertex> vertices = bandsAround(center, halfSize, radius, reach);
    list.pushClip(rect);
    list.drawTriangles(nullptr, vertices, bandTriangles(static_cast<int>(vertices.size())), paint);
    list.popClip();
}

}  // namespace engine
