/*
 * Draws the stored lineup onto a strip of cards, pairing them by position. awake() collects the
 * cards, so it must run before anything is drawn. Enabling the strip or an UpdateFight event
 * redraws it through initFight(), which also points the taps back at the strip's own handler.
 */
#include "ui/meta/home/all_fight_obj.h"

#include "boot/ui_manager.h"
#include "core/event_bus.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "ui/meta/heroes/ui_hero_des.h"

namespace game {

void allFightObj::fields(Fields& f) {
    f("bgBtnEnum", bgBtnEnum);
}

void allFightObj::awake() {
    fightList = gameObject().getAllInChildren<UIHeroObj>();
    GEM().AddEvent(GameEventEnum::UpdateFight, this, &allFightObj::initFight);
}

void allFightObj::initFight() {
    setBtnAction({this, &allFightObj::selectUIHeroObj});
}

void allFightObj::setBtnAction(const CardAction& callback) {
    std::size_t slot = 0;
    // Empty slots are drawn too, as blank cards. at() throws if the lineup has more slots than the
    // strip has cards.
    for (const int hero : DB::Hero().FightHero) {
        UIHeroObj& card = *fightList.at(slot++);
        card.init(hero, bgBtnEnum);
        card.btnAction = callback;
    }
}

void allFightObj::selectUIHeroObj(Handle<UIHeroObj> heroItem, UIHeroObjActionEnum type) {
    if (type != UIHeroObjActionEnum::ClickBg) return;
    UIManager::Instance().ShowUI(kHeroDetailsScreen, heroItem->id());
}

}  // namespace game
