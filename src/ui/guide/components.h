#pragma once

namespace game {

// Lets templates name the overlay guide.
void registerGuideComponents();

}  // namespace game
