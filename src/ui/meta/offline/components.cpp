/*
 * Enters the two idle-reward screens and the home entry in the component registry.
 */
#include "ui/meta/offline/components.h"

#include "engine/scene/component_registry.h"
#include "ui/meta/offline/offline_screens.h"

namespace game {

void registerOfflineComponents() {
    registerComponents<UIOfflineReward, UIOfflineRewardQuick, offlineTip>();
}

}  // namespace game
