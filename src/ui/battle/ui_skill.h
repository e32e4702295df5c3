// The roulette after a battle rich in picks. A light runs round a ring of them and stops on one, with which the next
// battle of rounds begins. "Trun" is a turn.
#pragma once

#include <vector>

#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class MButton;
class skillAdd;

class UiSkill : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void update() override;

private:
    void initSkill();
    void playAni();
    void moveLightTo(int slot);
    void stopTurn();
    void setTextStr(const skillAdd& slot);
    void keepInsideRing(const GameObject& caption);
    void goHome();

    std::vector<Handle<skillAdd>> listSkill;  // in ring order
    Handle<GameObject> trunImgTran;           // the light
    Handle<MButton> okBtn;

    // The result's caption hangs below a slot of the top row, and the second one stands above any other.
    Handle<GameObject> textFrame, textFrame2;
    Handle<Image> iconImg1, iconImg2;
    Handle<Label> textStr, textStr2;

    bool beginMove = false;
    int trunNum = 0;  // the light's next slot
    int finalTrunNum = 0;
    int randomTurn = 0;  // whole turns before the last, of which `tempRandomTurn` are done
    int tempRandomTurn = 0;
    float dTimeMove = 0.2f;   // seconds a step
    float dTimeMove2 = 0.2f;  // and in the last turn
    float tempMoveTime = 0;
    float tempTime = 0;
};

}  // namespace game
