/*
 * Hands the camera, the mesh, sprite and particle renderers and the sorting group to the component
 * registry in one call.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"

namespace engine {

void registerRenderComponents() {
    registerComponents<Camera, MeshRenderer, ParticleSystem, SortingGroup, SpriteRenderer>();
}

}  // namespace engine
