// The offer after the wall's first fall: half a wall for a video, a whole one for diamonds, or giving up. The countdown
// is only for show; the offer stays until the player chooses.
#pragma once

#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class MButton;
class newPayBtn;

class UIFail : public UIBase {
public:
    // In the settings store, from the first revive by video on.
    static constexpr const char* kRevivedKey = "failRelife";

    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;

private:
    void show();
    void coutDown();
    void reviveByVideo();
    void reviveByDiamonds();
    void giveUp();

    Handle<newPayBtn> videoBtn, coinBtn;
    Handle<MButton> toSettBtn;  // gives up
    Handle<Label> TextTime;
    Handle<Image> adImg;
    int timeCountdown = 10;
};

}  // namespace game
