// The home page. It is shown on every arrival at home, and then has the features test their locks and starts the queue
// of forced pop-ups.
#pragma once

#include "core/records/game_play_method.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class levelMapScrollObj;

class UIMain : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void movePageInit() override;
    void movePageEnd() override;

    // The texts of a chapter in rounds, and of either mode.
    void reSetUseLv();
    void changeMode(GamePlayMethod mode);

    Handle<levelMapScrollObj> mapBtn;
    Handle<Label> levelFont;        // the chapter
    Handle<Label> highSmallFont;    // the best round
    bool needMovePageInit = false;  // leave `movePageInit` to the pager

private:
    void showBestRound();
};

}  // namespace game
