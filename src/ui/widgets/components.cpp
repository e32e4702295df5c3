#include "ui/widgets/components.h"

#include "engine/scene/component_registry.h"
#include "ui/widgets/m_button.h"

namespace game {

void registerWidgetComponents() {
    registerComponents<MButton>();
}

}  // namespace game
