// The flags of the first-purchase offer.
#pragma once

#include "data/user/player_model.h"

namespace game {

class FirstGiftBase : public PlayerModel {
public:
    bool IsGetAll() const { return isGetAll; }
    void setIsGetAll(bool value) { store(isGetAll, value); }
    // The offer has already popped up on a return to the home screen.
    bool ReturnUIMainShow() const { return returnUIMainShow; }
    void setReturnUIMainShow(bool value) { store(returnUIMainShow, value); }

protected:
    void fields(FieldList& f) override;

    bool isGetAll = false;
    bool returnUIMainShow = false;
};

class FirstGiftDB : public FirstGiftBase {
public:
    // The offer's red dot has been seen in this run.
    bool showRed = false;
};

}  // namespace game
