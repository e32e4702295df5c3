// The button that starts a battle, once its cost is paid. Endless runs are also limited by the day.
#pragma once

#include "core/prelude.h"
#include "core/records/game_play_method.h"

namespace game {

class newPayBtn;

class playBtn : public Component {
public:
    void changePlayMode(GamePlayMethod mode);

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    Handle<newPayBtn> btn;
    Handle<GameObject> hasTimeTrans;  // shown in endless mode
};

}  // namespace game
