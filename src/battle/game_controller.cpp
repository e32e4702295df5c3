#include "battle/game_controller.h"

#include "core/event_bus.h"
#include "core/static_data.h"

namespace game {
namespace {

constexpr int kPowerMaterial = 11;

}  // namespace

void GameController::setPower(int value) {
    power_ = value;
    GEM().OnEvent(GameEventEnum::GameUpdatePowerBtn);
}

void GameController::changePower(int count, bool needUpdate) {
    setPower(power_ + count);
    if (count > 0) StaticData::Instance().tempCountPowerAdd += count;
    if (needUpdate) GEM().OnEvent(GameEventEnum::GameResUpdate, kPowerMaterial, Decimal(count));
}

}  // namespace game
