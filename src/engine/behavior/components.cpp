/*
 * Registers the tree component, the composite tasks, the event condition and the shared variable
 * types in one call.
 */
#include "engine/behavior/components.h"

#include "engine/behavior/composites.h"
#include "engine/behavior/event_conditional.h"
#include "engine/behavior/tree_registry.h"
#include "engine/scene/component_registry.h"

namespace engine {

void registerBehaviorComponents() {
    registerComponents<BehaviorTree>();
    registerCompositeTasks();
    registerTasks<HasReceivedEvent>();
    // The string is the type name that a constant for an `AnyField` carries before its colon, as
    // in "SharedFloat:2.5", so changing it breaks tree files that use it.
    registerVariableType<SharedBool>("SharedBool");
    registerVariableType<SharedInt>("SharedInt");
    registerVariableType<SharedFloat>("SharedFloat");
    registerVariableType<SharedString>("SharedString");
    registerVariableType<SharedVector2>("SharedVector2");
    registerVariableType<SharedVector3>("SharedVector3");
    registerVariableType<SharedColor>("SharedColor");
    registerVariableType<SharedGameObject>("SharedGameObject");
}

}  // namespace engine
