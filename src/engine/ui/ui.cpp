/*
 * Fits the canvases first, so that the layouts start from the current screen size.
 */
#include "engine/ui/ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"

namespace engine {

void updateUiLayout() {
    for (Canvas* canvas : Canvas::enabledCanvases()) canvas->fitScreen();
    rebuildDirtyLayouts();
}

}  // namespace engine
