#pragma once

namespace engine {

// The tree component, with the engine's own tasks and variable types.
void registerBehaviorComponents();

}  // namespace engine
