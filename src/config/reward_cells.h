// Cells that hold cost and reward lists, and the conditions of guides and unlocks. Chests and card bags stay undrawn
// until they are granted.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/cells.h"
#include "config/conditions.h"
#include "core/records/reduce_arg.h"

namespace game {

// mat=1_100|mat=4_5; a blank cell gives no entries.
struct TransReduce : Cell<ReduceList> {
    static TransReduce Parse(std::string_view text);
};

// Such lists joined by "#".
struct TransReduceList : Cell<std::vector<ReduceList>> {
    static TransReduceList Parse(std::string_view text);
};

// mat101|>=|1, several joined by "_"; none for a blank cell.
struct TransAppear : Cell<std::optional<guideDialogArgs>> {
    static TransAppear Parse(std::string_view text);
};

// LevelOpen|>=|3; none with fewer than three pieces.
struct unLockParse {
    std::optional<unLockArgs> unLock;

    static unLockParse Parse(std::string_view text) { return {splitUnLockCondition(text)}; }
    static std::optional<unLockArgs> splitUnLockCondition(std::string_view text);
    operator const std::optional<unLockArgs>&() const { return unLock; }
};

}  // namespace game
