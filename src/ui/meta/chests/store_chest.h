// A chest of the shop. What it holds grows with the player's chest level.
#pragma once

#include <optional>

#include "config/row.h"

namespace game {

class newPayBtn;
struct DrawCardsConfig;
struct StoreDrawCardsConfig;

struct StoreChest {
    // None if the shop has no such chest, or none at the player's level.
    static std::optional<StoreChest> onSale(int storeId);

    // Draws the button with the chest's key as its price, and gems as the fallback.
    void showPriceOn(newPayBtn& button) const;

    Row<StoreDrawCardsConfig> offer;
    Row<DrawCardsConfig> contents;
};

}  // namespace game
