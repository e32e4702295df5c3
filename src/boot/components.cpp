/*
 * Enters InitManager in the component registry, so it can be created by name.
 */
#include "boot/components.h"

#include "boot/init_manager.h"
#include "engine/scene/component_registry.h"

namespace game {

void registerBootComponents() {
    registerComponents<InitManager>();
}

}  // namespace game
