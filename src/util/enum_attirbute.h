// The name under which an editor would show an enum field. The running game never reads it.
#pragma once

#include <string_view>

namespace game {

struct EnumAttirbute {
    std::string_view name;
};

}  // namespace game
