// A strip of hero cards that shows the lineup. A tap on a card opens that hero's details.
#pragma once

#include <vector>

#include "ui/meta/heroes/ui_hero_obj.h"

namespace game {

class allFightObj : public Component {
public:
    using CardAction = decltype(UIHeroObj::btnAction);

    void initFight();
    // Draws the cards for an owner that handles their taps itself.
    void setBtnAction(const CardAction& callback);
    void selectUIHeroObj(Handle<UIHeroObj> heroItem, UIHeroObjActionEnum type);

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override { initFight(); }

    heroObjUseBtn bgBtnEnum{};  // the buttons that the cards offer
    std::vector<Handle<UIHeroObj>> fightList;
};

}  // namespace game
