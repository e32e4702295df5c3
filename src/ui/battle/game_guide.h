// The text panel of the first battle's tutorial. Steps that only explain something go on when it is tapped.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class MButton;

struct gameGuideView {
    int guideStep = 0;
    Handle<GameObject> guideText;

    void fields(auto& f) {
        f("guideStep", guideStep);
        f("guideText", guideText);
    }
};

class GameGuide : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;

    void showGuideStep(int step);

private:
    bool goesOnByTap() const;
    void goOn();

    Handle<MButton> clickBtn;
    std::vector<gameGuideView> guideList;
    int currentStep = 0;
};

}  // namespace game
