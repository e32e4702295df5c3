/*
 * Draws the claim mark on the home page's task button and opens the task screen on a tap. show
 * runs on awake and again on each UITaskRefresh, so a claim made in the task list updates the
 * mark.
 */
#include "ui/meta/home/task_tip.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/guide_tables.h"
#include "core/event_bus.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "ui/widgets/un_lock.h"

namespace game {

void TaskTip::fields(Fields& f) {
    f("lockScript", lockScript);
    f("btn", btn);
    f("tipObj", tipObj);
}

void TaskTip::awake() {
    show();
    GEM().RemoveEvent(GameEventEnum::UITaskRefresh, this, &TaskTip::show);
    GEM().AddEvent(GameEventEnum::UITaskRefresh, this, &TaskTip::show);
}

void TaskTip::show() {
    tipObj->setActive(false);
    const Row<UnLockConfig> gate = GetConfig<UnLockConfigTable>()->GetRowData(TaskDB::lockInfoId);
    // While the feature is locked, the mark stays hidden, as set above, and no tap is wired.
    // Without a lockScript the condition is not tested.
    if (lockScript && !DB::User().canUnLock(gate->UnLockCondition)) return;

    btn->onClick.set([] { UIManager::Instance().ShowUI("UI/UITask/UITask"); });
    DB::Task().calTaskData();
    tipObj->setActive(DB::Task().hasRed);
}

}  // namespace game
