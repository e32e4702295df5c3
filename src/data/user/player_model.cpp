#include "data/user/player_model.h"

#include "core/time_thread.h"

namespace game {

void PlayerModel::InitData() {
    for (const auto& [name, field] : fieldTable()) {
        if (field.policy.kStore != DBStoreType::None) field.reset();
    }
    InitDataFinish();
}

std::int64_t PlayerModel::now() {
    return TimeThread::Instance().crr_Time;
}

}  // namespace game
