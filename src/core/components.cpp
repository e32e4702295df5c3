/*
 * Registers the core component types with the engine's component registry; a new component of this
 * kind has to join one of the two lists to be registered here.
 */
#include "core/components.h"

#include "core/animal_tools.h"
#include "core/delay_function.h"
#include "core/language_manager.h"
#include "core/play_animation.h"
#include "core/sound_controller.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "engine/scene/component_registry.h"

namespace game {

void registerCoreComponents() {
    registerComponents<StaticData, DelayFunction, TimeThread, soundController, LanguageManager>();
    registerComponents<animalTools, animalTool2, PlayAnimation, PlaySkeleton>();
}

}  // namespace game
