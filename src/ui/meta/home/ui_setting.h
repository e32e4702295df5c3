// The settings: music, sound effects and vibration. The game stands still while it is open. The top bar's button
// opens it, and also closes it.
#pragma once

#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class UISetting : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    // Also tells the top bar, whose button would otherwise take the screen for still open.
    void CloseUI() override;
    void OnHide() override;
    void onDestroy() override;
    // The top bar's button was pressed again.
    void closeCallBack();

    // For each switch: its picture while on, its picture while off, and its button.
    Handle<GameObject> musicPicOpen;
    Handle<GameObject> musicPicClose;
    Handle<Button> musicBtn;
    Handle<GameObject> mEffectPicOpen;
    Handle<GameObject> mEffectPicClose;
    Handle<Button> mEffectBtn;
    Handle<GameObject> vibrationOpen;
    Handle<GameObject> vibrationClose;
    Handle<Button> vibrationBtn;
    Handle<Label> versionText;
    Handle<Button> fbBtn;  // to the game's social page

private:
    void stopListening();
};

}  // namespace game
