// The two variants of the staged loading screen.
#pragma once

#include "ui/framework/ui_loading.h"

namespace game {

// A short start-up as two stages. It loads no tables and never logs in, so the game starts with `UINewLoading`.
class UIInitLoading : public UILoading {
public:
    void addAction() override;
};

// Between the home scene and a battle. It ends by growing its logo.
class UIGameLoading : public UILoading {
public:
    void fields(Fields& f) override;
    void awake() override;
    void addAction() override;

    Handle<GameObject> logo;
    float logoScaleTime = 5;
    float logoScaleSize = 5;

private:
    void growLogo(Action<> finish);
};

}  // namespace game
