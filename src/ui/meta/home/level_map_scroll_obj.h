// The card of one chapter: a page of the chapter map, and the big button of the home page.
#pragma once

#include "core/prelude.h"
#include "core/records/game_play_method.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UIGrayScaleImage;
struct NChapterConfig;

class levelMapScrollObj : public Component {
public:
    void init(const NChapterConfig& config, bool needShowDes, bool removeBtnListeners);
    // From now on the card shows the selected chapter of the present mode, and a tap calls `act` with that mode.
    void initAddClickCallBack(GamePlayMethod mode, Action<GamePlayMethod> act);
    void addClickCallBack(GamePlayMethod mode);

    void fields(Fields& f) override;
    void onEnable() override { followMode(isinitAddClickCallBack); }
    void onDisable() override { followMode(false); }

    Handle<UIGrayScaleImage> img;
    Handle<GameObject> lockImg;
    Handle<GameObject> newObj;  // marks a chapter that is reached but not yet played
    Handle<Label> lvLengthText;
    Handle<Label> lvDesText;
    Handle<Button> btn;  // optional

    bool isinitAddClickCallBack = false;
    GamePlayMethod nowMode = GamePlayMethod::Round;

private:
    void followMode(bool follows);
};

}  // namespace game
