// The screens and home entry of the idle rewards that templates may name.
#pragma once

namespace game {

void registerOfflineComponents();

}  // namespace game
