// The staged loading screen that covers a scene change. It has the old scene cleared, runs the steps that a derived
// screen supplies, loads the target scene and waits for its content. The bar fills by stages, and its last share by
// time.
#pragma once

#include <string>
#include <vector>

#include "ui/framework/ui_base.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class engineAnimaTool;

// Puts the player back at the first wave of the selected chapter. Does nothing before the player's data exist.
void resetCurrentRun();
// Shows a share from 0 to 1 on a bar, and in whole per cent on a label if there is one.
void showLoadingProgress(Slider& bar, const Handle<Label>& label, float progress);

class UILoading : public UIBase {
public:
    void fields(Fields& f) override;
    void update() override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;

    // Fills `loadAction` and `endAnima`, once for each load.
    virtual void addAction() { loadAction.clear(); }
    // The first call clears the old scene; the second, at the end of the load, closes the screen.
    void playEnd();
    void setSlider(float p);

    // How many loads have started.
    static int& joinNum();

    Handle<engineAnimaTool> anima;
    std::string idleAnimaStr;
    std::string inAnimaStr;
    std::string outAnimaStr;
    Handle<Slider> loadingSlider;
    Handle<Label> loadingText;
    Handle<Button> startBtn;
    Handle<Label> startTxt;
    float minLoadingTime = 1;
    float nowLoadStageShowAddValue = 0.1f;  // stages a frame
    float targetValue = 0;

protected:
    std::vector<Action<>> loadAction;
    // Replaces the default finish. It is given the finish, to call when it is done.
    Action<Action<>> endAnima;

private:
    enum class Phase { Opening = 0, Loading = 2 };

    void playThen(const std::string& animation, Action<> next);
    Task<> load(std::string sceneName);
    void close();

    float nowShowTime = 0;
    int loadStage = 0;  // how many stages there are; 0 while no load runs
    int nowLoadStage = -1;
    float nowLoadStageShow = 0;  // trails `nowLoadStage`
    float everyStageValue = 0;
    Phase animaIndex = Phase::Opening;
};

}  // namespace game
