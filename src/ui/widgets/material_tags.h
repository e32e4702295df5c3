// Screens tell materials apart by the tags that the material table gives them.
#pragma once

#include <algorithm>
#include <string_view>

#include "config/economy_tables.h"
#include "data/db.h"
#include "ui/widgets/entry_kind.h"

namespace game {

// Whether the material's tag contains the text, in any letter case.
inline bool isTagged(int materialId, std::string_view tag) {
    const Row<MaterialConfig> material = DB::Mat().GetMatInfo(materialId);
    return material && Tools::Contains(material->Find, tag);
}

inline bool changesTagged(const ReduceList& changes, std::string_view tag) {
    return std::ranges::any_of(
        changes, [=](const reduceArg& entry) { return kindHas(entry, "mat") && isTagged(entry.id, tag); });
}

}  // namespace game
