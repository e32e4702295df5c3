// Reading cost and reward lists, whose entries core/records/reduce_arg.h holds. "Reduce" is the game's word for
// settling such a list; see common_tools.h.
#pragma once

#include <string_view>

#include "core/records/reduce_arg.h"

namespace game {

struct guideDialogArgs;

namespace CommonTools {

// The empty text gives no entries; any malformed entry throws. With `needChangeReduce` the card and box entries are
// drawn now, and replaced by the hero cards that they give.
ReduceList splitReduce(std::string_view str, bool needChangeReduce = false);

// Reads a guide's trigger, such as "mat101|>=|1_levelopen|>=|3". The separators are the other way round here: "_"
// stands between conditions and "|" inside one.
guideDialogArgs splitAppear(std::string_view str);

}  // namespace CommonTools
}  // namespace game
