/*
 * Resets the fields whose store type isn't None, then calls InitDataFinish, so an override sees
 * the reset values.
 */
#include "data/user/player_model.h"

#include "core/game_clock.h"

namespace game {

void PlayerModel::InitData() {
    for (const auto& [name, field] : fieldTable()) {
        if (field.policy.kStore != DBStoreType::None) field.reset();
    }
    InitDataFinish();
}

std::int64_t PlayerModel::now() {
    return gameClock();
}

}  // namespace game
