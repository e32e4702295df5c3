// The argument of the reward pop-up.
#pragma once

#include <string>
#include <vector>

#include "core/records/reduce_arg.h"

namespace game {

struct UIAwardArg {
    bool isAdd = false;         // the pop-up grants the rewards; otherwise the caller already has
    std::string thinkingEvent;  // the analytics reason of that grant
    std::vector<reduceArg> reduce;
};

}  // namespace game
