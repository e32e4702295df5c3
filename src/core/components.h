#pragma once

namespace game {

void registerCoreComponents();

}  // namespace game
