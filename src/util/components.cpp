#include "util/components.h"

#include "engine/scene/component_registry.h"
#include "util/engine_anima_tool.h"

namespace game {

void registerUtilComponents() {
    registerComponents<engineAnimaTool>();
}

}  // namespace game
