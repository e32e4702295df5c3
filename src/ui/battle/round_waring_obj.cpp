/*
 * Sets up one round's marker and switches its parts on and off. showArrowObj keeps arrow and dots
 * opposite, while showAll gives plate, arrow and dots the same state, so whichever ran last
 * decides.
 */
#include "ui/battle/round_waring_obj.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/widgets/pooled_children.h"

namespace game {

void roundWaringObj::fields(Fields& f) {
    f("dibanObj", dibanObj);
    f("arrowObj", arrowObj);
    f("dianObj", dianObj);
    f("waveOrder", waveOrder);
    f("iconImg", iconImg);
}

void roundWaringObj::setOrder(int order, const std::string& iconAddress) {
    loadSpriteInto(iconImg, iconAddress);
    waveOrder->setText(std::to_string(order));
}

void roundWaringObj::showArrowObj(bool flag) {
    arrowObj->setActive(flag);
    showDianObj(!flag);
}

void roundWaringObj::showAll(bool flag) {
    showDiban(flag);
    arrowObj->setActive(flag);
    showDianObj(flag);
}

}  // namespace game
