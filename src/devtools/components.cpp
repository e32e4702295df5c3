/*
 * Registers the four developer tool components with the engine in one call, so that scenes can
 * create them.
 */
#include "devtools/components.h"

#include "devtools/console.h"
#include "devtools/dev_assistant_gui.h"
#include "devtools/dynamic_resolution.h"
#include "devtools/render_scale_overlay.h"
#include "engine/scene/component_registry.h"

namespace game {

void registerDevtoolComponents() {
    registerComponents<DevAssistantGUI, Console1, DynamicResolution, DynamicResolutionTest>();
}

}  // namespace game
