#include "ui/framework/components.h"

#include "engine/scene/component_registry.h"
#include "ui/framework/bottom_obj.h"
#include "ui/framework/particle_obj.h"
#include "ui/framework/ui_loading.h"

namespace game {

void registerFrameworkComponents() {
    registerComponents<UIBase, UILoading, bottomObj, particleObj>();
}

}  // namespace game
