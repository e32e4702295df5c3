// The end of every battle, opened with true for a win and false for a loss. The rewards are granted as it opens, so
// nothing is lost if the player leaves the game here.
#pragma once

#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class MButton;

class UISettlement : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;

private:
    void showOutcome(bool won);
    void grantRewards();
    void showHowFar();
    void confirm();

    Handle<GameObject> win, lose;
    Handle<MButton> toMainBtn;
    Handle<Label> chatText, chatText1;  // the chapter, on either of the two
    Handle<Label> timeCaption, timeText;
    AssetRef awardObj;
    Handle<GameObject> awardLayout;
    // The screen lives as long as its battle.
    bool settled_ = false;
    bool confirmed_ = false;
};

}  // namespace game
