// Tells the player, before the game goes on, that the save was damaged, that a new game begins, and where the old
// file was kept. It is opened with that place; the start-up waits until it has closed.
#pragma once

#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class UIDamagedSave : public UIBase {
public:
    static constexpr const char* kAddress = "UI/UIDamagedSave/UIDamagedSave.prefab";

    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;

    Handle<Label> place;
};

}  // namespace game
