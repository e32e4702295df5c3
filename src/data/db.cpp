/*
 * Keeps one global pointer for each model type, while the DataManager owns the models themselves.
 * `Init` has the manager create them and fills the pointers, and the accessors below read them
 * through `model`. So a reference from here is good only as long as the manager lives.
 */
#include "data/db.h"

#include "core/prelude.h"
#include "data/center/data_manager.h"

namespace game::DB {
namespace {

// The DataManager owns the model.
template <class T>
struct Slot {
    T* model = nullptr;
};

// The fold runs from left to right, so the models are created in the order in which `Init` lists
// them.
template <class... Models>
void create() {
    ((global<Slot<Models>>().model = &DataManager::I().Create<Models>()), ...);
}

template <class T>
T* existing() {
    // At the end of a run the manager may be gone while others still ask.
    return existingGlobal<DataManager>() ? global<Slot<T>>().model : nullptr;
}

template <class T>
T& model() {
    T* found = existing<T>();
    if (!found) fail("{} was used before the player's data was created", typeName<T>());
    return *found;
}

}  // namespace

void Init() {
    create<MaterialDB, UserDB, HeroDB, CommonCDDB, ThinkingDB, GiftDB, PassDB, TaskDB, FirstGiftDB, GetAwardDB>();
}

// Asks for the model that `Init` creates last, so true means that the others are there too. A
// model added to `Init` belongs before it.
bool exists() {
    return existing<GetAwardDB>() != nullptr;
}

void initMatData() {
    Hero().InitHeroData();
    Mat().InitMatData();
}

MaterialDB& Mat() {
    return model<MaterialDB>();
}

UserDB& User() {
    return model<UserDB>();
}

HeroDB& Hero() {
    return model<HeroDB>();
}

CommonCDDB& CommonCD() {
    return model<CommonCDDB>();
}

ThinkingDB& Thinking() {
    return model<ThinkingDB>();
}

GiftDB& Gift() {
    return model<GiftDB>();
}

PassDB& Pass() {
    return model<PassDB>();
}

TaskDB& Task() {
    return model<TaskDB>();
}

FirstGiftDB& First() {
    return model<FirstGiftDB>();
}

GetAwardDB& GetAward() {
    return model<GetAwardDB>();
}

}  // namespace game::DB
