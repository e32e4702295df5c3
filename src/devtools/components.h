// The components of the developer tools.
#pragma once

namespace game {

void registerDevtoolComponents();

}  // namespace game
