#pragma once

namespace game {

// Lets templates name the home's screens and widgets.
void registerHomeComponents();

}  // namespace game
