// The daily tasks. A new set is rolled every midnight UTC. The whole game reports what the player does as "signs",
// named counters, and a task is complete when its counter reaches its goal.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "data/user/player_model.h"

namespace game {

struct timeObjArg;

// A sign's key is one of these names followed by its parameter, such as getCurrency1. The task tables use the names.
enum class taskType {
    video,
    spendCurrency,
    getCurrency,
    shopBox,
    gameMergeBox,
    gameMergeBox5,
    gameWin,
    cardUpgrade,
    getCard,
    killBoss,
    killMonster,
    mergeNum,
    combeNum,
    crossGameWave,
    heroDamage,
    login,
};

struct taskArg {
    static constexpr int kChestId = -1;

    // A TaskDesConfig row, or the chest for finishing a page.
    int id = kChestId;
    // The task belongs to the paid pass.
    bool isGroup = false;
    // Its reward has been claimed.
    bool isGet = false;
    // Its completion has been announced.
    bool hasShowTip = false;

    void fields(auto& f) {
        f("id", id);
        f("isGroup", isGroup);
        f("isGet", isGet);
        f("hasShowTip", hasShowTip);
    }
};

struct TaskProgress {
    int nowCount = 0;
    int needCount = 0;

    // Goes past 1.
    float ratio() const { return needCount > 0 ? static_cast<float>(nowCount) / static_cast<float>(needCount) : 1; }
    bool complete() const { return nowCount >= needCount; }
};

class TaskBase : public PlayerModel {
public:
    using Page = std::vector<Record<taskArg>>;

    // When today's tasks end, in Unix seconds.
    std::int64_t TaskEndTime() const { return taskEndTime; }
    void setTaskEndTime(std::int64_t value) { store(taskEndTime, value); }
    // Rewarded videos watched. A new day doesn't reset it.
    int TaskAdBox() const { return taskAdBox; }
    void setTaskAdBox(int value) { store(taskAdBox, value); }
    // Today's chest has been claimed.
    bool TaskCompleteGetAward() const { return taskCompleteGetAward; }
    void setTaskCompleteGetAward(bool value) { store(taskCompleteGetAward, value); }

    // Today's progress by sign key, and today's tasks by page.
    DBDictionary<std::string, int> TaskSignDic;
    DBDictionary<int, Page> TaskIdDic;

protected:
    void fields(FieldList& f) override;

    engine::OrderedMap<std::string, int> taskSignDic;
    engine::OrderedMap<int, Page> taskIdDic;
    std::int64_t taskEndTime = -1;
    int taskAdBox = 0;
    bool taskCompleteGetAward = false;
};

class TaskDB : public TaskBase {
public:
    // The row of the unlock table that gates the tasks.
    static constexpr int lockInfoId = 8;

    // Once tasks are unlocked: rolls the day if it is due, and sees to it that the next midnight does too.
    void calTaskData();
    void reSetTaskData();
    // The next midnight UTC.
    std::int64_t nextTaskTime() const;

    // Counts only for keys that one of today's tasks uses, and announces a task that this completes.
    void addTaskSign(taskType type, int count, std::string_view param = {});
    int getTaskSign(std::string_view key) const { return taskSignDic.valueOr(key); }
    TaskProgress getTaskIdProg(const taskArg& task) const;
    // The sign keys of today's tasks.
    const std::vector<std::string>& nowTaskHasEnum();

    // The first thing to claim: a task (with `checkHasShowTip`, one not yet announced), the chest, or none.
    Record<taskArg> checkAllTask(bool checkHasShowTip) const;
    // Marks the task as claimed. Granting its reward is the caller's part.
    void getAward(const Record<taskArg>& task);

    // The countdown to midnight, once it runs.
    std::shared_ptr<timeObjArg> timeArg;
    // There is something to claim.
    bool hasRed = false;

protected:
    void fields(FieldList& f) override;

private:
    void announceCompletedTask();

    std::optional<std::vector<std::string>> m_useEnum;
};

}  // namespace game
