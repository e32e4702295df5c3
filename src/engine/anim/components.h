#pragma once

namespace engine {

void registerAnimationComponents();

}  // namespace engine
