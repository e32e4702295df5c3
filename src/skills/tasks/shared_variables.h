// The game's own types of tree variable, beside the engine's numbers, vectors and objects.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/behavior/task_field.h"
#include "skills/skill_field.h"
#include "skills/units/unit_interfaces.h"

namespace game {

class FireOut;
class ProgressBar;
class SkillStatusBar;

// An "asset file description", written as the asset's address. Effects load by `objGUID`, which is that address.
struct afDes {
    AssetRef asset;
    std::string objGUID;
};

inline void fromText(std::string_view text, afDes& value) {
    engine::fromText(text, value.asset);
    value.objGUID = value.asset.address();
}

template <class Unit>
using SharedUnitList = SharedField<ListRef<Handle<Unit>>>;

using SharedAf = SharedField<afDes>;
using SharedComponent = SharedField<Handle<Component>>;
using SharedEnemy = SharedField<Handle<Enemy>>;
using SharedEnemyBuffTypeList = SharedField<ListRef<EnemyBuffType>>;
using SharedEnemyList = SharedUnitList<Enemy>;
using SharedFireOut = SharedField<Handle<FireOut>>;
using SharedHero = SharedField<Handle<Hero>>;
using SharedHeroList = SharedUnitList<Hero>;
using SharedIntList = SharedField<ListRef<int>>;
using SharedProgressBar = SharedField<Handle<ProgressBar>>;
using SharedSkillField = SharedField<SkillField>;
using SharedSkillStatusBar = SharedField<Handle<SkillStatusBar>>;
using SharedVector2Int = SharedField<Vec2i>;
using SharedVector2IntList = SharedField<ListRef<Vec2i>>;
using SharedVector2List = SharedField<ListRef<Vec2>>;

}  // namespace game
