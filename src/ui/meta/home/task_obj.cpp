/*
 * Fills one row of the task list: init for a single task, initVideo for the video chest, initTotal
 * for the completion chest. Each sets the progress before it asks isFull, which reads the answer
 * back from the slider, and then has offer wire the claim. A claim runs through claimTaskReward,
 * which ends by telling the rest of the page to refresh.
 */
#include "ui/meta/home/task_obj.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "config/task_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/think_send.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/common_screens.h"
#include "ui/widgets/pooled_children.h"

namespace game {
namespace {

// The list is converted once, and that one result is both granted and shown, so the two cannot
// differ. The claim is marked before the refresh event, so listeners that redraw see it as taken.
void claimTaskReward(const ReduceList& promised, const Action<>& markClaimed) {
    const ReduceList rewards = StaticData::Instance().ChangeReduce(promised);
    CommonTools::reduce(rewards, true, "task");
    markClaimed();
    GEM().OnEvent(GameEventEnum::UITaskRefresh);
    showGranted(rewards);
}

}  // namespace

void taskObj::fields(Fields& f) {
    f("clickBtn", clickBtn);
    f("award", award);
    f("rewardLayout", rewardLayout);
    f("af", af);
    f("taskNameText", taskNameText);
    f("taskIcon", taskIcon);
    f("prog", prog);
    f("progText", progText);
    f("getImg", getImg);
    f("tipObj", tipObj);
    f("lockObj", lockObj);
    f("taskBg", taskBg);
    f("taskUseBg", taskUseBg);
}

void taskObj::init(const Record<taskArg>& task, bool canClick) {
    const Row<TaskDesConfig> des = GetConfig<TaskDesConfigTable>()->GetRowData(task->id, "the saved TaskDB.taskIdDic");
    const Row<TaskTypeConfig> kind =
        GetConfig<TaskTypeConfigTable>()->GetRowData(des->Type, fmt::format("TaskDesConfig row {}, Type", des->Id));
    // The number goes in before the lookup, so the text key is the finished sentence: "%d" with a
    // Param of 3 is looked up with the 3 in it. A missing text is logged, and the row is still
    // drawn.
    const std::string name = replaceAll(kind->Des, "%d", des->Param);
    // The label says which object lacks its text; this says which row named it.
    if (!localization().table(LanguageManager::tableStr)->find(name))
        logError("TaskTypeConfig row {}, Des: the string table {} has no text \"{}\"", kind->Id,
                 LanguageManager::tableStr, name);
    bindKey(taskNameText, name);
    showReward(des->Award);
    const TaskProgress progress = DB::Task().getTaskIdProg(*task);
    setProg(progress.nowCount, progress.needCount);

    const bool ready = isFull() && !task->isGet;
    const bool locked = task->isGroup && !DB::Pass().IsPassVip();
    // A locked task keeps its button alive because a tap on it leads to the purchase screen.
    clickBtn->setEnabled(ready || locked);
    getImg->setActive(task->isGet);
    // The list needs both sprites, since at() throws on an index past its end.
    taskBg->setSprite(taskUseBg.at(task->isGroup ? 1 : 0));
    lockObj->setActive(locked);

    offer(ready, des->Award, [task] { DB::Task().getAward(task); });
    // The order of these steps matters. offer wires the claim, a locked task then replaces it with
    // the purchase screen even if its progress is full, and a row that may not be clicked drops
    // either one.
    if (locked) clickBtn->onClick.set([] { UIManager::Instance().ShowUI(kPassPurchaseScreen, "task"); });
    if (!canClick) clickBtn->onClick.clear();
}

void taskObj::initVideo() {
    const auto constants = GetConfig<TaskConstConfig>();
    showReward(constants->TaskAdBoxAward);
    bindKey(taskNameText, constants->TaskAdText.value());
    setProg(DB::Task().TaskAdBox(), constants->TaskAdBox);
    // Claiming puts the count back to 0, so the chest has to be filled again.
    offer(isFull(), constants->TaskAdBoxAward, [] { DB::Task().setTaskAdBox(0); });
}

void taskObj::initTotal() {
    const TaskDB::Page tasks = DB::Task().TaskIdDic.valueOr(kDailyPage);
    // Pass tasks do not raise the target, but claimed ones count as finished. With 5 ordinary and
    // 2 pass tasks, claiming 4 and 1 of them shows 5/5 and fills the chest.
    const auto needed = std::ranges::count_if(tasks, [](const Record<taskArg>& task) { return !task->isGroup; });
    const auto finished = std::ranges::count_if(tasks, [](const Record<taskArg>& task) { return task->isGet; });

    const auto constants = GetConfig<TaskConstConfig>();
    showReward(constants->TaskCompleteBoxAward);
    bindKey(taskNameText, constants->TaskCompleteBoxText.value());
    setProg(static_cast<int>(finished), static_cast<int>(needed));
    ThinkSend::Task_Open(kDailyPage, static_cast<int>(std::ssize(tasks) - finished), static_cast<int>(finished));

    const bool claimed = DB::Task().TaskCompleteGetAward();
    getImg->setActive(claimed);
    offer(isFull() && !claimed, constants->TaskCompleteBoxAward, [] { DB::Task().setTaskCompleteGetAward(true); });
}

void taskObj::offer(bool ready, const ReduceList& rewards, const Action<>& markClaimed) {
    if (tipObj) tipObj->setActive(ready);
    clickBtn->onClick.clear();
    // The closure copies the list and the callback, because both references may be gone by the
    // time of the tap. Clearing first keeps an earlier claim from staying on a row that is filled
    // again.
    if (ready) clickBtn->onClick.add([rewards, markClaimed] { claimTaskReward(rewards, markClaimed); });
}

void taskObj::showReward(const ReduceList& list) {
    // Stops an empty list before front() below would read an element that is not there.
    if (list.empty()) fail("A task has no reward in TaskConstConfig or TaskDesConfig");
    if (award) return award->init(list.front());
    freePooledChildren(rewardLayout);
    for (const reduceArg& reward : list) addAwardIcon(af, rewardLayout, reward);
}

void taskObj::setProg(int count, int maxCount) {
    // A target of 0 or less gives 0, so such a row never counts as full; 3 of 4 gives 0.75.
    prog->setValue(maxCount > 0 ? static_cast<float>(count) / static_cast<float>(maxCount) : 0);
    progText->setText(fmt::format("{0}{1}{2}", count, "/", maxCount));
}

bool taskObj::isFull() const {
    // Equal counts divide to exactly 1, so rounding cannot hold back a finished task.
    return prog->value() >= 1;
}

}  // namespace game
