/*
 * Registers the component types of the home screens, the chapter map, the tasks, the awards and
 * the settings in one place.
 */
#include "ui/meta/home/components.h"

#include "engine/scene/component_registry.h"
#include "ui/meta/home/all_fight_obj.h"
#include "ui/meta/home/level_map_scroll.h"
#include "ui/meta/home/level_map_scroll_obj.h"
#include "ui/meta/home/main_level_box_obj.h"
#include "ui/meta/home/mode_btn.h"
#include "ui/meta/home/play_btn.h"
#include "ui/meta/home/task_obj.h"
#include "ui/meta/home/task_tip.h"
#include "ui/meta/home/ui_award.h"
#include "ui/meta/home/ui_bg.h"
#include "ui/meta/home/ui_level_map.h"
#include "ui/meta/home/ui_main.h"
#include "ui/meta/home/ui_setting.h"
#include "ui/meta/home/ui_task.h"
#include "ui/meta/home/ui_un_lock.h"

namespace game {

// The split into four calls is just grouping. A new component needs its header included above and
// its type added to one of the lists, or templates can't name it.
void registerHomeComponents() {
    registerComponents<UIBg, UIMain, mainLevelBoxObj, allFightObj, modeBtn, playBtn>();
    registerComponents<UILevelMap, levelMapScroll, levelMapScrollObj>();
    registerComponents<UITask, UITaskPop, taskObj, TaskTip>();
    registerComponents<UIAward, UIPlayerLvAward, UIUnLock, UIUnLockFunc, UISetting>();
}

}  // namespace game
