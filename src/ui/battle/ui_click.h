// An invisible screen that takes all taps while the wall is falling.
#pragma once

#include "core/event_bus.h"
#include "ui/framework/ui_base.h"

namespace game {

class UIClick : public UIBase {
public:
    bool OnShow(const ShowArg&) override {
        GEM().AddEvent(GameEventEnum::GameAddClickUi, this, &UIClick::clickUi);
        return true;
    }
    void onDestroy() override { GEM().RemoveEvent(GameEventEnum::GameAddClickUi, this, &UIClick::clickUi); }

    void clickUi() { HideSelf(); }
};

}  // namespace game
