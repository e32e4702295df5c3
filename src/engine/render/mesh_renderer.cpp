/*
 * Gathers coloured, textured quads into one pair of vertex and index arrays, then hands both to
 * the draw list in a single call. Quads pile up until the arrays are cleared.
 */
#include "engine/render/mesh_renderer.h"

#include <iterator>

#include "engine/assets/assets.h"
#include "engine/scene/fields.h"

namespace engine {

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::addQuad(const Rect& rect, const Rect& uv, const Color& color) {
    const int first = static_cast<int>(vertices.size());
    const auto corner = [&](Vec2 at) {
        return Vertex{rect.min() + rect.size() * at, uv.min() + uv.size() * at, color};
    };
    const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    // Corners run bottom left, bottom right, top left, top right, and the two triangles share the
    // diagonal between the middle two. With 4 vertices already present the indices are 4 6 5 and 5
    // 6 7.
    const int quad[] = {first, first + 2, first + 1, first + 1, first + 2, first + 3};
    indices.insert(indices.end(), std::begin(quad), std::end(quad));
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
