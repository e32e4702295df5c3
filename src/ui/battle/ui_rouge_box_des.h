// Lets the player leaf through what the boxes of each grade can give.
#pragma once

#include <memory>

#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Label;
class Material;
}  // namespace engine

namespace game {

class MButton;

class uiRougeBoxDes : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;

    void set(int level);

private:
    void setArrow(MButton& arrow, bool usable) const;
    void showCards();

    Handle<MButton> left, right;
    Handle<GameObject> parentTran;  // of the cards
    Handle<Image> boxImg;
    Handle<Label> lvText;
    std::shared_ptr<Material> grayMat;
    int currLv = 1;
    int maxLv = 5;
};

}  // namespace game
