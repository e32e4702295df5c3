#pragma once

namespace game {

// Lets templates name the roster, the hero screens and their cells.
void registerHeroScreenComponents();

}  // namespace game
