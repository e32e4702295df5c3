/*
 * Changes the battle's power and announces each change made through these methods.
 */
#include "battle/game_controller.h"

#include "core/event_bus.h"
#include "core/static_data.h"

namespace game {
namespace {}  // namespace

void GameController::setPower(int value) {
    m_power = value;
    GEM().OnEvent(GameEventEnum::GameUpdatePowerBtn);
}

void GameController::changePower(int count, bool needUpdate) {
    setPower(m_power + count);
    // Spending leaves this total alone: from 10, a count of -4 gives 6 power and adds nothing
    // here.
    if (count > 0) StaticData::Instance().tempCountPowerAdd += count;
    if (needUpdate) GEM().OnEvent(GameEventEnum::GameResUpdate, kPowerMaterialId, Decimal(count));
}

}  // namespace game
