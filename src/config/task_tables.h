#pragma once

// The tables of the daily tasks: the day's slots, the tasks that fill them, and the kinds of progress that they count.

#include <string>
#include <string_view>
#include <vector>

#include "config/reward_cells.h"
#include "config/row_table.h"

namespace game {

// One slot of the day.
struct TaskConfig {
    static constexpr std::string_view kName = "TaskConfig";

    int Id = 0;
    int Page = 0;
    int DesId = 0;             // its task, when GroupId is empty
    std::vector<int> GroupId;  // else the groups that it draws one from
    bool NeedPassVip = false;

    void fields(auto& f) {
        f("Id", Id);
        f("Page", Page);
        f("DesId", DesId);
        f("GroupId", GroupId);
        f("NeedPassVip", NeedPassVip);
    }
};
using TaskConfigTable = RowTable<TaskConfig>;

// One task.
struct TaskDesConfig {
    static constexpr std::string_view kName = "TaskDesConfig";

    int Id = 0;
    int Group = 0;
    int Type = 0;  // a TaskTypeConfig row
    int Lv = 0;
    std::string Param;  // appended to the kind's name to make the progress key
    int Count = 0;
    int Wish = 0;  // its weight within the group
    TransReduce Award;

    void fields(auto& f) {
        f("Id", Id);
        f("Group", Group);
        f("Type", Type);
        f("Lv", Lv);
        f("Param", Param);
        f("Count", Count);
        f("Wish", Wish);
        f("Award", Award);
    }
};
using TaskDesConfigTable = RowTable<TaskDesConfig>;

// One kind of progress.
struct TaskTypeConfig {
    static constexpr std::string_view kName = "TaskTypeConfig";

    int Id = 0;
    std::string Type;  // the name of a taskType
    std::string Des;   // text key; "%d" in the *key* stands for the task's Param
    std::string Icon;
    std::string Comment;

    void fields(auto& f) {
        f("Id", Id);
        f("Type", Type);
        f("Des", Des);
        f("Icon", Icon);
        f("Comment", Comment);
    }
};
using TaskTypeConfigTable = RowTable<TaskTypeConfig>;

}  // namespace game
