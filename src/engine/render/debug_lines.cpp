/*
 * Keeps requested lines in one shared renderer, which the first drawDebugLine creates. lateUpdate
 * removes the expired ones, and draw turns each that remains into a thin quad of two triangles.
 */
#include "engine/render/debug_lines.h"

#include <limits>
#include <vector>

#include "engine/base/global.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kHalfWidth = 0.01f;

class DebugLines : public Renderer {
public:
    struct Line {
        Vec2 from;
        Vec2 to;
        Color color;
        int frame;
        double until;
    };

    void lateUpdate() override {
        // A line of zero seconds expires at the very time it is added, so the frame test keeps it
        // alive until a later frame's update.
        std::erase_if(lines, [](const Line& line) {
            return line.frame != Time::frameCount() && line.until <= Time::unscaledNow();
        });
    }

    void draw(DrawList& list) override {
        constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
        for (const Line& line : lines) {
            // Half the width goes to either side of the line, so it is 0.02 units wide in all.
            const Vec2 side = rotated(normalized(line.to - line.from), 90) * kHalfWidth;
            const Vertex corners[] = {{line.from - side}, {line.from + side}, {line.to + side}, {line.to - side}};
            list.drawTriangles(nullptr, corners, kQuad, {.tint = line.color});
        }
    }

    std::vector<Line> lines;
};

}  // namespace

void drawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
    auto& renderer = global<Handle<DebugLines>>();
    if (!renderer) {
        const auto object = GameObject::create("DebugLines");
        object->keepAcrossScenes();
        renderer = object->add<DebugLines>();
        renderer->sortingOrder = std::numeric_limits<short>::max();
    }
    // The points lose their z here, as Line holds only x and y.
    renderer->lines.push_back({from, to, color, Time::frameCount(), Time::unscaledNow() + seconds});
}

int debugLineCount() {
    const auto& renderer = global<Handle<DebugLines>>();
    return renderer ? static_cast<int>(renderer->lines.size()) : 0;
}

}  // namespace engine
