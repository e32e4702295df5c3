#pragma once

namespace game {

// Lets templates name the shop and its cell.
void registerShopComponents();

}  // namespace game
