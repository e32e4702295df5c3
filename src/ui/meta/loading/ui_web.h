// Covers the screen while a request to the game server is under way, and offers to retry or quit when it fails.
// It is shown with the callback that sends the request.
#pragma once

#include "engine/ui/event_system.h"
#include "ui/framework/ui_base.h"

namespace game {

class UIWeb : public UIBase {
public:
    void fields(Fields& f) override;
    // Refuses when there is nothing left to wait for.
    bool OnShow(const ShowArg& obj) override;

    void showConnectObj(bool isShow);

    Handle<GameObject> connectObj;  // the retry panel
    Handle<Button> reConnectBtn;
    Handle<Button> cancelBtn;

private:
    Task<> waitTimeOut();
    void retry();
    void lendInput(bool lend);
    void update() override;
    void OnHide() override;

    Action<> nowAct;
    Handle<EventSystem> lentInput_;  // switched on for the panel, and off again when it goes
};

}  // namespace game
