#pragma once

namespace game {

// Lets templates name the chest screens.
void registerChestComponents();

}  // namespace game
