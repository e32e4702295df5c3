/*
 * Registers the localized text and world label components with the scene's registry in one call.
 */
#include "engine/text/components.h"

#include "engine/scene/component_registry.h"
#include "engine/text/localized_text.h"
#include "engine/text/world_label.h"

namespace engine {

void registerTextComponents() {
    registerComponents<LocalizedText, WorldLabel>();
}

}  // namespace engine
