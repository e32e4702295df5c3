#pragma once

namespace game {

// Lets templates name the shared widgets.
void registerWidgetComponents();

}  // namespace game
