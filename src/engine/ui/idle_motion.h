// Keeps a piece of decoration alive: it turns, throbs or bobs for ever, in real time. Only its painting moves, so it
// disturbs neither layout nor hits.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class IdleMotion : public Component {
public:
    void fields(Fields& f) override;

    // Its present pose, in the object's own space and about `center`.
    Mat4 pose(Vec2 center) const;

private:
    float spin_ = 0;   // Degrees a second.
    float pulse_ = 0;  // The share by which it grows and shrinks.
    float sway_ = 0;   // Degrees to either side.
    Vec2 bob_{0, 0};
    float period_ = 1.2f;
};

}  // namespace engine
