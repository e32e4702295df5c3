/*
 * Hands the three helper component types to the component registry in a single call.
 */
#include "util/components.h"

#include "engine/scene/component_registry.h"
#include "util/engine_anima_tool.h"
#include "util/touch_component.h"
#include "util/ui_gray_scale_image.h"

namespace game {

void registerUtilComponents() {
    registerComponents<engineAnimaTool, TouchComponent, UIGrayScaleImage>();
}

}  // namespace game
