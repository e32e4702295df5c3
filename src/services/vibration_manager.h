// Haptic feedback. No device is made to vibrate; the calls only tell whether the player's switch would allow it.
#pragma once

#include "core/prelude.h"
#include "core/singleton.h"

namespace game {

class VibrationManager : public Singleton<VibrationManager> {
public:
    void init() {}
    bool VibratePop() const;
    bool VibrateWin() const;
};

}  // namespace game
