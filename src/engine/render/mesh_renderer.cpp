#include "engine/render/mesh_renderer.h"

#include "engine/assets/assets.h"
#include "engine/scene/fields.h"

namespace engine {

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::addQuad(const Rect& rect, const Rect& uv, const Color& color) {
    const int first = static_cast<int>(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        vertices.push_back({rect.min() + rect.size() * corner, uv.min() + uv.size() * corner, color});
    }
    for (const int corner : {0, 2, 1, 1, 2, 3}) indices.push_back(first + corner);
}

void MeshRenderer::fields(Fields& f) {
    Renderer::fields(f);
    f("sprite", sprite);
    f("color", color);
    f("additive", additive);
}

void MeshRenderer::draw(DrawList& list) {
    list.drawTriangles(sprite.get(), mesh.vertices, mesh.indices, {.tint = color, .additive = additive});
}

}  // namespace engine
