// The library of tree tasks. Each family has a file, whose tasks are known only by their names in tree files.
#pragma once

namespace game::behaviors {

// All families, and the variable types.
void registerAll();

void registerActions();
void registerArithmetic();
void registerBars();
void registerBuffAdders();
void registerBuffQueries();
void registerConditions();
void registerEffects();
void registerFinders();
void registerGetters();
void registerInertTasks();
void registerLists();
void registerSetters();
void registerTweens();

}  // namespace game::behaviors
