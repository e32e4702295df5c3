// A board slot that the battle tutorial highlights. Two of them ask for a drag from the first to the second, one for
// a tap.
#pragma once

#include <string>

#include "engine/base/math.h"

namespace game {

struct slicingView {
    engine::Vec2i pos{0, 0};  // x is the row, y the column
    std::string prefabName;   // the highlight's address
};

}  // namespace game
