// Goes with the news that the network was lost or is back.
#pragma once

#include <string>

namespace game {

struct waitArg {
    std::string linkStr;
    std::string str;
};

}  // namespace game
