// The title screen. It runs the start-up steps and shows their progress, waits for the server's and the shell's
// logins, and then closes on the scene that has loaded beneath it. When broken content stops the steps, it shows the
// error and a Quit button, which ends the program with a failure.
#pragma once

#include <string>

#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class engineAnimaTool;

class UINewLoading : public UIBase {
public:
    void fields(Fields& f) override;
    void update() override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;

    void LoadInfoUpdated(const std::string& info);
    void LoadProgValueUpdated(float prog) { nowRealProg = prog; }
    void playLoadGame() { playEnd(); }
    // Moves on to the next phase; in the last one it closes the screen.
    void playEnd();
    void setSlider(float progNum);

    Handle<Slider> progImg;
    Handle<Label> progText;
    Handle<Label> infoText;
    // With an animation driver, its clips' events must supply the first two calls of `playEnd`.
    Handle<engineAnimaTool> anima;
    std::string idleAnimaStr;
    // The template of the panel of a failed start-up, with its Reason and its Quit. It is made only then: a start-up
    // that goes well must build no more than it did without it.
    AssetRef faultPanel;
    float everyAddValue = 0.1f;  // the most that the bar gains in a frame

private:
    enum class Phase { Opening, Idling, Loading };

    void onStepsFinished();
    void showFault(const std::string& text);
    Task<> waitProgFull();

    Phase animaIndex = Phase::Opening;
    Handle<GameObject> fault_;
    float nowRealProg = 0;  // as the steps report it
    float nowProg = 0;      // chases that
};

}  // namespace game
