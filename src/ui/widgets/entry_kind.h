// How widgets tell what a cost or reward entry is: by a piece of its kind, in any letter case. So "mat" also matches
// the two timer kinds, "matcd" and "matlimit".
#pragma once

#include "data/reduce_arg.h"
#include "util/text_tools.h"

namespace game {

inline bool kindHas(const reduceArg& entry, std::string_view piece) {
    return Tools::Contains(entry.kind, piece);
}

}  // namespace game
