// Sells the paid track of the running season, alone or with ten levels. It may be opened with a text that tells
// analytics where the player came from.
#pragma once

#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class newPayBtn;

class UIPassIAP : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;

    Handle<newPayBtn> pay1;
    Handle<newPayBtn> pay2;  // with the levels
    Handle<Label> activeTime;

private:
    void show();
    void offer(newPayBtn& button, int levels);
};

}  // namespace game
