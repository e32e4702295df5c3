// The shared widgets that templates may name.
#pragma once

namespace game {

void registerWidgetComponents();

}  // namespace game
