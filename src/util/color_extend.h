// Colours from text.
#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace game::ColorExtend {

// "#" and hex digits. Anything else gives white.
inline engine::Color ToColor(std::string_view str) {
    return engine::Color::fromHtml(str).value_or(engine::kWhite);
}

}  // namespace game::ColorExtend
