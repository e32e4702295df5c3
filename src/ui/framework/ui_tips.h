// The toast: shows the text whose key it is opened with, and closes itself.
#pragma once

#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class UITips : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void update() override;

    Handle<Label> text;
    // Counted down by one fixed step a frame, so a toast lasts a number of frames.
    float tipsShowTime = 0;
    float hasTime = 0;
};

}  // namespace game
