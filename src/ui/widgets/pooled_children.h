// What every screen does to fill itself: take cells from the pool, give them back, and load pictures.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/assets/asset_ref.h"

namespace engine {
class Image;
}

namespace game {

// Puts an instance last under `parent`, at its origin and at full size, and hands it to `fill`. An instance that
// arrives after its parent is gone goes back to the pool.
void addPooledChild(const AssetRef& source, Handle<GameObject> parent, Action<GameObject&> fill = {});
// The same, to be awaited by an owner of `parent`.
Task<Handle<GameObject>> pooledChild(AssetRef source, Handle<GameObject> parent);

// Returns every pooled instance below `parent`, at any depth and deepest first. Other objects stay.
void freePooledChildren(const Handle<GameObject>& parent);
// The image keeps its old picture until the new one has arrived.
void loadSpriteInto(Handle<Image> image, const std::string& address);

}  // namespace game
