/*
 * Registers the shared widget classes in one call, which must come before a template that names
 * one of them is loaded; a new widget needs its class added to a list here.
 */
#include "ui/widgets/components.h"

#include "engine/scene/component_registry.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/level_bar.h"
#include "ui/widgets/level_descriptions.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/new_pay_btn.h"
#include "ui/widgets/prop_btn.h"
#include "ui/widgets/res_obj.h"
#include "ui/widgets/res_obj2.h"
#include "ui/widgets/skill_add.h"
#include "ui/widgets/un_lock.h"

namespace game {

void registerWidgetComponents() {
    registerComponents<MButton, newPayBtn, propBtn, awardObj, skillAdd, unLock>();
    registerComponents<MoveBezier, flyObj, resObj, resObj2>();
    registerComponents<playerLvObj, boxLvObj, passLvObj, boxLvDesObj, desAttObj>();
}

}  // namespace game
