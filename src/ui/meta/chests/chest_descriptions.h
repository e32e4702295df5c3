// Two small pop-ups that say what chests hold.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class MButton;
class boxLvDesObj;

// Takes a list of rewards and shows their icons; for a list that begins with a chest, that chest's preview instead.
class UIBoxDes : public UIBase {
public:
    bool OnShow(const ShowArg& obj) override;
    void fields(Fields& f) override;

private:
    void fitPanel();

    Handle<GameObject> layout;
    Handle<GameObject> panel;
    AssetRef af;  // the icon's template
};

// What the shop's chests gain at each chest level. It opens at the player's own.
class UICardBoxLvDes : public UIBase {
public:
    bool OnShow(const ShowArg& obj) override;
    void set(int lv);

    void fields(Fields& f) override;
    void awake() override;

private:
    Handle<MButton> left;
    Handle<MButton> right;
    Handle<Label> lvText;
    std::vector<Handle<boxLvDesObj>> boxObj;
    int currLv = 1;
    int maxLv = 1;
};

}  // namespace game
