// Triangles that code builds, cut from one picture. However many there are, they go in one draw call.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

struct Mesh {
    void clear();
    // `uv` is the part of the picture to show, 0..1 from its bottom left.
    void addQuad(const Rect& rect, const Rect& uv, const Color& color);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

class MeshRenderer : public Renderer {
public:
    void fields(Fields& f) override;
    void draw(DrawList& list) override;

    Mesh mesh;
    SpritePtr sprite;  // Without one the mesh is plain colour.
    Color color{1, 1, 1, 1};
    bool additive = false;
};

}  // namespace engine
