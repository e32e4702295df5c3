/*
 * Enters the pass's screens, home entry and rows in the component registry.
 */
#include "ui/meta/pass/components.h"

#include "engine/scene/component_registry.h"
#include "ui/meta/pass/pass_rows.h"
#include "ui/meta/pass/pass_tip.h"
#include "ui/meta/pass/ui_pass.h"
#include "ui/meta/pass/ui_pass_iap.h"

namespace game {

void registerPassComponents() {
    registerComponents<UIPass, UIPassIAP, PassTip>();
    // passObjChild is absent because it is abstract.
    registerComponents<passObj, passObj1, passObj2, passObj3, passObjObj>();
}

}  // namespace game
