/*
 * Keeps a tab and the pager in step without letting them answer each other in circles. A tap runs
 * setShow, which raises UIBgScrollClick for the pager; when the page moves first, moveThisIndex
 * turns the toggle on with the flags set to suit.
 */
#include "ui/framework/bottom_obj.h"

#include "core/event_bus.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace game {

void bottomObj::fields(Fields& f) {
    f("tog", tog);
    f("funcImg", funcImg);
    f("font", font);
    f("pos", pos);
    f("tipsObj", tipsObj);
    f("tipsNumText", tipsNumText);
}

void bottomObj::awake() {
    if (tipsObj) tipsObj->setActive(false);
}

void bottomObj::setIndex(int page) {
    index = page;
    hasAnima = true;
    isClick = true;
    font->setActive(false);
    tog->onValueChanged.add(this, &bottomObj::setShow);
}

void bottomObj::setShow(bool on) {
    font->setActive(on);
    funcImg->gameObject().setLocalPosition(pos.at(on ? 1 : 0)->localPosition());
    if (!on) return;
    if (hasAnima && isClick) GEM().OnEvent(GameEventEnum::UIBgScrollClick, index);
    hasAnima = true;
}

void bottomObj::moveThisIndex(bool anima, bool isMove) {
    hasAnima = anima;
    // A dragged page is already in place, so the tab turns on without sending the pager there
    // again.
    isClick = !isMove;
    tog->setOn(true);
    isClick = true;
}

void bottomObj::tipCallBack(BadgeRefresher act) {
    tipsAct = std::move(act);
    refreshBadge();
    if (!tipsUpdate) return;
    // Removing first keeps a second call from subscribing the badge twice.
    GEM().RemoveEvent(GameEventEnum::ResUpdate, tipsUpdate);
    GEM().AddEvent(GameEventEnum::ResUpdate, tipsUpdate);
}

void bottomObj::drawBadge(GameObject& badge, Label& number, int count) {
    badge.setActive(count > 0);
    number.setText(std::to_string(count));
}

}  // namespace game
