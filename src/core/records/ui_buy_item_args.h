// The argument of the screen that offers one item through a chain of deals.
#pragma once

#include <string>
#include <vector>

#include "engine/base/delegate.h"

namespace game {

struct UIBuyItemArgs {
    std::string AdPlacement;
    std::string thinkEventType;
    std::vector<std::string> payStr;  // a cost and a reward for each deal
    std::vector<std::string> awardStr;
    engine::Action<> act;  // runs when a deal is taken
};

}  // namespace game
