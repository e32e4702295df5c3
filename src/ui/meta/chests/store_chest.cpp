/*
 * Pairs a shop offer with the chest contents for the player's current level, and hands the offer's
 * two costs to a pay button.
 */
#include "ui/meta/chests/store_chest.h"

#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "data/db.h"
#include "ui/widgets/new_pay_btn.h"

namespace game {

std::optional<StoreChest> StoreChest::onSale(int storeId) {
    const Row<StoreDrawCardsConfig> offer = GetConfig<StoreDrawCardsConfigTable>()->GetRowData(storeId);
    // A missing offer and a level without an entry both end as null, so one test covers them.
    const int* contentsId = offer ? offer->LvBox.find(DB::User().CardBoxLv()) : nullptr;
    if (!contentsId) return std::nullopt;
    return StoreChest{offer, GetConfig<DrawCardsConfigTable>()->GetRowData(
                                 *contentsId, fmt::format("StoreDrawCardsConfig row {}, LvBox", storeId))};
}

void StoreChest::showPriceOn(newPayBtn& button) const {
    button.payStr = offer->PreCost;
    button.payStr2 = offer->Cost;
    button.show();
}

}  // namespace game
