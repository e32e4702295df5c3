/*
 * Registers the game's variable types and then its families of tree tasks, so that tree files can
 * refer to both by name.
 */
#include "skills/tasks/task_families.h"

#include "skills/tasks/task_bases.h"

namespace game::behaviors {

// A new family or variable type has to be added here as well as declared, or this call leaves it
// unregistered.
void registerAll() {
    // The name is passed as text because an alias such as SharedAf is only another spelling of a
    // SharedField type and has no name of its own at run time.
    registerVariableType<SharedAf>("SharedAf");
    registerVariableType<SharedComponent>("SharedComponent");
    registerVariableType<SharedEnemy>("SharedEnemy");
    registerVariableType<SharedEnemyBuffTypeList>("SharedEnemyBuffTypeList");
    registerVariableType<SharedEnemyList>("SharedEnemyList");
    registerVariableType<SharedFireOut>("SharedFireOut");
    registerVariableType<SharedHero>("SharedHero");
    registerVariableType<SharedHeroList>("SharedHeroList");
    registerVariableType<SharedIntList>("SharedIntList");
    registerVariableType<SharedProgressBar>("SharedProgressBar");
    registerVariableType<SharedSkillField>("SharedSkillField");
    registerVariableType<SharedSkillStatusBar>("SharedSkillStatusBar");
    registerVariableType<SharedVector2Int>("SharedVector2Int");
    registerVariableType<SharedVector2IntList>("SharedVector2IntList");
    registerVariableType<SharedVector2List>("SharedVector2List");

    registerActions();
    registerArithmetic();
    registerBars();
    registerBuffAdders();
    registerBuffQueries();
    registerConditions();
    registerEffects();
    registerFinders();
    registerGetters();
    registerInertTasks();
    registerLists();
    registerSetters();
    registerTweens();
}

}  // namespace game::behaviors
