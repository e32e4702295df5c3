// The screens, rows and home entry of the season pass that templates may name.
#pragma once

namespace game {

void registerPassComponents();

}  // namespace game
