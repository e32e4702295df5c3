#pragma once

namespace game {

// Lets templates name the battle's screens and their parts.
void registerBattleScreenComponents();

}  // namespace game
