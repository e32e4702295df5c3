// The pause screen. It stops time while it is open, and lists the skills picked so far. Leaving for home from here
// gives up the battle and its rewards.
#pragma once

#include <optional>
#include <vector>

#include "ui/framework/ui_base.h"

namespace game {

class MButton;

class UIPauseNew : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void CloseUI() override;
    void OnHide() override;

private:
    void showSkills();
    void clearSkills();
    void goHome();
    void goBack();

    Handle<MButton> homeBtn, ReplayBtn;
    Handle<GameObject> skillParent;
    Handle<GameObject> noSkillText;
    std::vector<Handle<GameObject>> skillAddList;
    std::optional<float> timescale;  // the speed to go back to; none while closed
};

}  // namespace game
