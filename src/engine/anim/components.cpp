/*
 * Hands the clip-playing and skeletal animation components to the component registry in a single
 * call, registerAnimationComponents().
 */
#include "engine/anim/components.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/scene/component_registry.h"

namespace engine {

void registerAnimationComponents() {
    registerComponents<Animation, Animator, SkeletonAnimation, SkeletonGraphic>();
}

}  // namespace engine
