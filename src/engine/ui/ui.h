// The UI's place in the engine.
#pragma once

namespace engine {

void registerUiComponents();

// The frame's layout step: fits the canvases to the screen, then does the layouts that have been marked.
void updateUiLayout();

}  // namespace engine
