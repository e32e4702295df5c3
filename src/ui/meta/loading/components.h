// The loading and transition screens that templates may name.
#pragma once

namespace game {

void registerLoadingComponents();

}  // namespace game
