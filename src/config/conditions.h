// The conditions that tables put on features and guides. The same records carry the player's side of the comparison
// on the bus. A symbol is one of ">", ">=", "<", "<=" and "=".
#pragma once

#include <string>
#include <vector>

#include "engine/base/delegate.h"

namespace game {

// What unlocks a feature, such as LevelOpen >= 3.
struct unLockArgs {
    std::string type{};
    // The material, for the type "mat". A table's cell cannot give one.
    int id = 0;
    std::string symbol{};
    int sendNum = 0;
};

// What starts a guide, or a request to start one. The three lists are parallel, one entry per condition.
struct guideDialogArgs {
    std::vector<std::string> type{};
    std::vector<int> sendNum{};
    std::vector<std::string> symbol{};
    // The time scale while the guide's steps show.
    float timeScale = 1;
    // Called when the request is done, with the continuation that serves the next one.
    engine::Action<engine::Action<>> closeAct{};
};

}  // namespace game
