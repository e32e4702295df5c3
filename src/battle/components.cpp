/*
 * Registers the battle's component classes by type, in groups: the board and its pieces,
 * projectiles, cat spells, areas, visuals and skill parts. Registration needs the class
 * definitions, which is why so many headers meet here.
 */
#include "battle/components.h"

#include "battle/areas/boom_trap.h"
#include "battle/areas/flame.h"
#include "battle/areas/lingering_areas.h"
#include "battle/areas/melee.h"
#include "battle/bg.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/grid_obj.h"
#include "battle/hero_obj.h"
#include "battle/projectiles/bomb.h"
#include "battle/projectiles/bullets.h"
#include "battle/projectiles/cat_spells.h"
#include "battle/skill_parts/fire_out_movers.h"
#include "battle/skill_parts/skill_status_bar.h"
#include "battle/visuals/markers.h"
#include "battle/visuals/skeleton_controll.h"
#include "battle/visuals/transparent_controll.h"
#include "engine/scene/component_registry.h"

namespace game {

// A new component of this folder needs its header above and a place in one of these lists;
// otherwise templates that name it won't find it through this call.
void registerBattleComponents() {
    registerComponents<GameController, Bg, GridObj, HeroObj, EnemyManager>();
    registerComponents<bulletMove, bulletMoveByNormalized, bulletCat, bulletMoveGongjian, bulletMoveTarget>();
    registerComponents<catRoundBullet, catBulletDazhao>();
    registerComponents<huoyanBullet, baofengxue, zhuoshao, gorvantiAttack, NormalZhuaji, boomTrap>();
    registerComponents<skeletonControll, TransparentControll, EnemyHp, djbg, fxuptip>();
    registerComponents<SkillStatusBar, FireOutMoveToTarget, FireOutRandomMove>();
}

}  // namespace game
