// The components of start-up that templates may name.
#pragma once

namespace game {

void registerBootComponents();

}  // namespace game
