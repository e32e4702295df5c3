/*
 * Enters the component classes of the skill framework in the engine's registry: units, their tree
 * hosts, displays, enemy movers and traits, and the paths of what is fired. The behaviour tasks
 * follow through their own function.
 */
#include "skills/components.h"

#include "engine/scene/component_registry.h"
#include "skills/motion/enemy_movers.h"
#include "skills/motion/enemy_random_move.h"
#include "skills/motion/enemy_traits.h"
#include "skills/motion/fire_out_paths.h"
#include "skills/tasks/task_families.h"
#include "skills/units/behavior_skills.h"
#include "skills/units/enemy.h"
#include "skills/units/enemy_text_bubble.h"
#include "skills/units/fire_out.h"
#include "skills/units/hero.h"
#include "skills/units/hero_enemy_dead_monitor.h"
#include "skills/units/progress_bars.h"

namespace game {

// A new component needs its class in one of these lists before a template can name it, and its
// header among the includes above, since the class is passed as a template argument.
void registerSkillComponents() {
    registerComponents<Enemy, Hero, HeroGlobal, HeroEnemyDeadMonitor, FireOut, FireOutTriggerEnter2D>();
    registerComponents<HeroBehaviorSkill, EnemyBehaviorSkill, FireOutBehaviorSkill>();
    registerComponents<EnemyTextBubble, EnemyHpProgress, ProgressBar>();
    // Only the concrete movers are listed; their bases, such as EnemyMoveBase, are not.
    registerComponents<EnemyAutoMove, EnemyMoveCurved, EnemyMoveDiagonally, EnemyMoveLeftRight, EnemyMoveSideWay,
                       EnemyMoveSurround, EnemyRandomMove>();
    registerComponents<EnemyBlink, EnemySpeedUp, EnemySplit, EnemySuicideOnTime, EnemySummon>();
    registerComponents<FireOutAutoMove, FireOutPingPongMove, FireOutBezierPingPongMove, FireOutCircleMove,
                       FireOutProjecticalMove, FireOutAutoRecycle, SyncRotation>();
    behaviors::registerAll();
}

}  // namespace game
