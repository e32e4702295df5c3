/*
 * Answers both kinds of vibration request with the same saved player setting.
 */
#include "services/vibration_manager.h"

#include "data/db.h"

namespace game {

bool VibrationManager::VibratePop() const {
    return DB::User().Vibration();
}

bool VibrationManager::VibrateWin() const {
    return DB::User().Vibration();
}

}  // namespace game
