/*
 * Hands UIGuide to the component registry, and registers nothing else.
 */
#include "ui/guide/components.h"

#include "engine/scene/component_registry.h"
#include "ui/guide/ui_guide.h"

namespace game {

void registerGuideComponents() {
    registerComponents<UIGuide>();
}

}  // namespace game
