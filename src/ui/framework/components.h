// The components of the screen framework that templates may name.
#pragma once

namespace game {

void registerFrameworkComponents();

}  // namespace game
