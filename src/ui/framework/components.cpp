/*
 * Registers the component types of the screen framework, the lists and the touch handling in one
 * call. The four groups go by kind: screens, other framework parts, lists, touch. `UIBase` is
 * registered beside the screens derived from it, so a template can use it as it is.
 */
#include "ui/framework/components.h"

#include "engine/scene/component_registry.h"
#include "ui/framework/bg_scroll.h"
#include "ui/framework/bottom_obj.h"
#include "ui/framework/cameras.h"
#include "ui/framework/particle_obj.h"
#include "ui/framework/save_notice.h"
#include "ui/framework/ui_bottom.h"
#include "ui/framework/ui_loading.h"
#include "ui/framework/ui_mask.h"
#include "ui/framework/ui_tips.h"
#include "ui/framework/ui_top.h"
#include "ui/lists/list_owners.h"
#include "ui/lists/scroll_loop_controller.h"
#include "ui/touch/click_over.h"
#include "ui/touch/custom_scroll_rect.h"
#include "ui/touch/drag_plugin.h"
#include "ui/touch/obj_touch.h"

namespace game {

void registerFrameworkComponents() {
    registerComponents<UIBase, UILoading, UITop, UIBottom, UIMask, UITips>();
    registerComponents<bottomObj, bgScroll, bgScrollObj, particleObj, Camera3DScale, rtCamera, SaveNotice>();
    registerComponents<HorizontalList, VerticalList, GridList, ScrollLoopController, ScrollCell>();
    registerComponents<objTouch, dragPlugin, CustomScrollRect, clickOver, clickOverObj, maskClickRect>();
}

}  // namespace game
