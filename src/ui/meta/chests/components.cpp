/*
 * Gathers the chest screens and pop-ups into one registration call; a new component type for
 * chests joins the list here.
 */
#include "ui/meta/chests/components.h"

#include "engine/scene/component_registry.h"
#include "ui/meta/chests/chest_descriptions.h"
#include "ui/meta/chests/ui_box_buy.h"
#include "ui/meta/chests/ui_box_open_ending.h"
#include "ui/meta/chests/ui_box_opening.h"

namespace game {

void registerChestComponents() {
    registerComponents<UIBoxBuy, UIBoxOpening, UIBoxOpenEnding, UIBoxDes, UICardBoxLvDes>();
}

}  // namespace game
