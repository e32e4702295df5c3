/*
 * Fills two kinds of description row: icons for what a chest gives at a level beyond level 1, and
 * an attribute's value with its increase.
 */
#include "ui/widgets/level_descriptions.h"

#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/pooled_children.h"

namespace game {
namespace {

ReduceList previewAt(const StoreDrawCardsConfig& chest, int level) {
    return GetConfig<DrawCardsConfigTable>()
        ->GetRowData(chest.LvBox.at(level), fmt::format("StoreDrawCardsConfig row {}, LvBox", chest.Id))
        ->ShowReward.data();
}

// An id that `base` lacks is kept whole, and a shared one keeps the difference: 5 now against 3
// before gives 2. An id found only in `base` yields nothing.
ReduceList gainsOver(const ReduceList& base, const ReduceList& current) {
    ReduceList gains;
    for (const reduceArg& entry : current) {
        if (std::ranges::count(base, entry.id, &reduceArg::id) == 0) gains.push_back(entry);
        for (const reduceArg& before : base) {
            if (before.id == entry.id) gains.push_back(entry.withCount(entry.count - before.count));
        }
    }
    // Highest id first; the sort is stable, so entries with the same id keep their order.
    std::ranges::stable_sort(gains, std::greater(), &reduceArg::id);
    return gains;
}

}  // namespace

void boxLvDesObj::fields(Fields& f) {
    f("linkId", linkId);
    f("desText", desText);
    f("layout", layout);
    f("obj", obj);
}

void boxLvDesObj::init(int Lv) {
    // Runs ahead of the early returns, so the old icons go even when no new ones are drawn.
    freePooledChildren(layout);
    const Row<StoreDrawCardsConfig> chest = GetConfig<StoreDrawCardsConfigTable>()->GetRowData(linkId);
    if (!chest) return;
    desText->setActive(Lv == 1);
    if (Lv == 1) return;
    for (const reduceArg& gain : gainsOver(previewAt(*chest, 1), previewAt(*chest, Lv))) {
        // An entry whose count did not change comes back as 0 and gets no icon.
        if (gain.count != 0) addAwardIcon(obj, layout, gain);
    }
}

void desAttObj::fields(Fields& f) {
    f("nowValue", nowValue);
    f("addValue", addValue);
}

void desAttObj::Set(float now, float add) {
    nowValue->setText(toText(now));
    addValue->setText(add == 0 ? "" : "+" + toText(add));
}

}  // namespace game
