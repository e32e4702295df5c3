/*
 * Fills the day's task list with pooled rows and draws it afresh on each refresh event that comes
 * while it is shown. Hiding the list ends the subscription. The pop-up instead draws the single
 * task it was opened with and hides itself after a wait.
 */
#include "ui/meta/home/ui_task.h"

#include <algorithm>

#include "core/event_bus.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "ui/meta/home/task_obj.h"
#include "ui/widgets/label_countdown.h"
#include "ui/widgets/pooled_children.h"

namespace game {

void UITask::fields(Fields& f) {
    UIBase::fields(f);
    f("videoTask", videoTask);
    f("completeTask", completeTask);
    f("af", af);
    f("layout", layout);
    f("activeTime", activeTime);
}

bool UITask::OnShow(const ShowArg& obj) {
    show();
    // Removing before adding leaves one subscription even if the screen is shown twice without a
    // hide between.
    GEM().RemoveEvent(GameEventEnum::UITaskRefresh, this, &UITask::show);
    GEM().AddEvent(GameEventEnum::UITaskRefresh, this, &UITask::show);
    return UIBase::OnShow(obj);
}

void UITask::OnHide() {
    GEM().RemoveEvent(GameEventEnum::UITaskRefresh, this, &UITask::show);
    UIBase::OnHide();
}

void UITask::show() {
    startLabelCountdown(activeTime, timeType::normal, DB::Task().nextTaskTime(), {this, &UIBase::HideSelf});
    freePooledChildren(layout);
    videoTask->initVideo();
    completeTask->initTotal();

    TaskDB::Page tasks = DB::Task().TaskIdDic.valueOr(taskObj::kDailyPage);
    // False sorts before true, and the negated ratio puts higher progress first: unclaimed tasks
    // at 0.9 and 0.2 come in that order, before a claimed one at 1. Ties keep their order in the
    // page.
    std::ranges::stable_sort(tasks, {}, [](const Record<taskArg>& task) {
        return std::pair(task->isGet, -DB::Task().getTaskIdProg(*task).ratio());
    });
    for (const Record<taskArg>& task : tasks) {
        addPooledChild(af, layout, [task](GameObject& row) { row.get<taskObj>()->init(task, true); });
    }
}

void UITaskPop::fields(Fields& f) {
    UIBase::fields(f);
    f("task", task);
    f("waitTime", waitTime);
}

bool UITaskPop::OnShow(const ShowArg& obj) {
    if (const auto* finished = obj.as<Record<taskArg>>()) task->init(*finished, false);
    startRoutine(waitClose());
    return UIBase::OnShow(obj);
}

Task<> UITaskPop::waitClose() {
    co_await waitRealSeconds(waitTime);
    HideSelf();
}

}  // namespace game
