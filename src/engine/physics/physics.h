// Which colliders lie where. Queries see objects at their present positions, and list their finds in the order in
// which the colliders were enabled. A shape without area finds nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

using Colliders = std::vector<Handle<Collider2D>>;

Colliders overlapCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);
Colliders overlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers = kAllLayers);
// Without allocating: fills as many of the slots as it finds colliders for, and gives that number.
int overlapInto(const Shape2D& shape, LayerMask layers, std::span<Handle<Collider2D>> slots);
// Picking: what lies under a point, nearest to the camera (lowest z) first.
Colliders overlapPoint(Vec2 point, LayerMask layers = kAllLayers);

// The frame's contact step: tells objects of the contacts that have ended and begun since the last one. A contact
// also ends when either collider is disabled; a disabled one hears nothing.
void updateTriggerContacts();

void registerPhysicsComponents();

}  // namespace engine
