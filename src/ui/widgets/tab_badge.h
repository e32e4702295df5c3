// What the home's pages share in keeping the badges of their tabs.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "config/economy_tables.h"
#include "core/prelude.h"
#include "data/db.h"
#include "engine/ui/label.h"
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

inline void drawBadge(GameObject& badge, Label& number, int count) {
    badge.setActive(count > 0);
    number.setText(std::to_string(count));
}

}  // namespace game
