// The anchors of a rectangle as templates name them; rect_transform.h lists the names.
#pragma once

#include <string_view>

#include "engine/scene/fields.h"

namespace engine {

struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
};

void fromText(std::string_view text, Anchor& value);

}  // namespace engine
