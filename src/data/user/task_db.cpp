/*
 * Rolls the day's tasks, counts what the player does and finds what can be claimed. calTaskData is
 * the entry point: it rolls new pages if the old day is over, caches the sign keys they use, and
 * keeps a countdown that calls it again. addTaskSign then raises a counter if its key is in that
 * cache and announces a completed task. Progress isn't kept in the task but read from the counter
 * by key, and claims are flags on the saved records.
 */
#include "data/user/task_db.h"

#include <algorithm>
#include <limits>
#include <set>

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/guide_tables.h"
#include "config/task_tables.h"
#include "core/event_bus.h"
#include "data/db.h"
#include "data/user/refresh_countdown.h"
#include "services/think_send.h"
#include "util/list_extend.h"
#include "util/random_tools.h"
#include "util/time_tools.h"

namespace game {
namespace {

// What analytics calls the page of the daily tasks.
constexpr int kDailyPageType = 1;

Row<TaskDesConfig> descriptionOf(const taskArg& task) {
    return GetConfig<TaskDesConfigTable>()->GetRowData(task.id, "the saved TaskDB.taskIdDic");
}

// Type getCurrency with parameter 1 gives getCurrency1. addTaskSign builds its key in the same
// way, and the two must match exactly for a task to advance.
std::string signKeyOf(const TaskDesConfig& description) {
    return GetConfig<TaskTypeConfigTable>()->GetRowData(description.Type)->Type + description.Param;
}

// None when the group that was drawn has no task left.
std::optional<int> drawTask(const std::vector<int>& groups, std::set<int>& drawn) {
    // The group is picked before looking at what is left in it, so the result can be none even if
    // another group still has tasks.
    const int group = Tools::RandomListByCount(groups, 1).front();
    const auto descriptions = GetConfig<TaskDesConfigTable>();
    OrderedMap<int, int> weights;
    for (const auto& [id, description] : descriptions->Rows) {
        if (description->Group == group && !drawn.contains(id)) weights.set(id, description->Wish);
    }
    if (weights.empty()) return std::nullopt;
    return *drawn.insert(Tools::RandomByDictionaryValue(weights)).first;
}

OrderedMap<int, TaskDB::Page> rollPages() {
    const auto slots = GetConfig<TaskConfigTable>();
    OrderedMap<int, TaskDB::Page> pages;
    // Shared by the slots of every page, so that a task drawn for one slot isn't drawn again for
    // another.
    std::set<int> drawn;
    for (const auto& [slotId, slot] : slots->Rows) {
        const std::optional<int> id = slot->GroupId.empty() ? slot->DesId : drawTask(slot->GroupId, drawn);
        // A slot for which nothing could be drawn is left out, so a page can have fewer tasks than
        // slots.
        if (id) pages[slot->Page].push_back(makeRecord(taskArg{.id = *id, .isGroup = slot->NeedPassVip}));
    }
    return pages;
}

// Adds in 64 bits and then clamps, as overflow of an int is undefined: 2147483000 + 1000 gives
// 2147483647.
int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

// While the tasks are locked this starts no countdown either, so it has to be called again once
// they unlock.
void TaskDB::calTaskData() {
    if (!DB::User().canUnLock(GetConfig<UnLockConfigTable>()->GetRowData(lockInfoId)->UnLockCondition)) return;
    reSetTaskData();
    if (!timeArg) startRefreshCountdown(timeArg, nextTaskTime(), {this, &TaskDB::calTaskData});
}

void TaskDB::reSetTaskData() {
    if (taskEndTime < now()) {
        TaskIdDic.Set(rollPages());
        TaskSignDic.Clear();
        setTaskCompleteGetAward(false);
        setTaskEndTime(nextTaskTime());
        // The cached keys belong to the old pages. Emptying the cache makes the check below
        // rebuild it from the new ones.
        m_useEnum.reset();
    }
    if (!m_useEnum) nowTaskHasEnum();
    // Passes false so that a task already announced but not yet claimed still counts.
    hasRed = checkAllTask(false) != nullptr;
}

std::int64_t TaskDB::nextTaskTime() const {
    return Tools::calTomorrow(now());
}

// Rebuilds the cache on each call. The returned reference holds until the next rebuild or until a
// new day empties the cache.
const std::vector<std::string>& TaskDB::nowTaskHasEnum() {
    std::vector<std::string> keys;
    for (const auto& [pageId, page] : taskIdDic) {
        for (const Record<taskArg>& task : page) ListExtend::AddUnique(keys, signKeyOf(*descriptionOf(*task)));
    }
    return m_useEnum.emplace(std::move(keys));
}

void TaskDB::addTaskSign(taskType type, int count, std::string_view param) {
    // Comes before the key check, because videos are counted even on days when no task asks for
    // them.
    if (type == taskType::video) setTaskAdBox(taskAdBox + 1);

    const std::string key = std::string(enumName(type)).append(param);
    // The cache is empty until the first reSetTaskData, so signs reported before that are dropped.
    if (!m_useEnum || std::ranges::find(*m_useEnum, key) == m_useEnum->end()) return;
    TaskSignDic.Set(key, saturatingAdd(getTaskSign(key), count));
    announceCompletedTask();
}

void TaskDB::announceCompletedTask() {
    const Record<taskArg> task = checkAllTask(true);
    if (!task || task->id == taskArg::kChestId) return;
    // Set before the popup opens, so that the next sign doesn't announce the same task again.
    task->hasShowTip = true;
    TaskIdDic.Save();
    UIManager::Instance().ShowUI("UI/UITask/UITaskPop", task, true);
    GEM().OnEvent(GameEventEnum::UITaskRefresh);
    ThinkSend::Task_Completion(kDailyPageType, task->id);
}

// Tasks with the same key share a counter: at 12, a goal of 10 is complete while a goal of 50
// stands at 12.
TaskProgress TaskDB::getTaskIdProg(const taskArg& task) const {
    const Row<TaskDesConfig> description = descriptionOf(task);
    return {.nowCount = getTaskSign(signKeyOf(*description)), .needCount = description->Count};
}

// Goes page by page. An announced task is passed over when checkHasShowTip is set, but it still
// counts as unclaimed and holds back the chest. The chest is a new record that isn't in taskIdDic,
// and one taskCompleteGetAward flag covers the chests of all pages.
Record<taskArg> TaskDB::checkAllTask(bool checkHasShowTip) const {
    for (const auto& [pageId, page] : taskIdDic) {
        bool allClaimed = true;
        for (const Record<taskArg>& task : page) {
            if (task->isGet) continue;
            allClaimed = false;
            if (!(checkHasShowTip && task->hasShowTip) && getTaskIdProg(*task).complete()) return task;
        }
        if (allClaimed && !taskCompleteGetAward) return makeRecord<taskArg>();
    }
    return nullptr;
}

// Saves the flag by saving the pages that hold the record. The chest is in no page; its claim is
// kept in taskCompleteGetAward.
void TaskDB::getAward(const Record<taskArg>& task) {
    task->isGet = true;
    TaskIdDic.Save();
}

}  // namespace game
