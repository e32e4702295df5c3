// One node of a behaviour tree. A task overrides `tick` and the hooks that it needs:
//
//   onWake          before the first tick of every run of the tree, and never inside the call that starts it
//   onStart, onEnd  around each stretch in which the task runs
//   onTreeComplete  when the tree ends or is stopped, after the running tasks have ended
//   onPause, onTriggerEnter   for every task of a started tree, running or not
//   onReset         back to the authoring defaults
//
// Task objects outlive the tree's restarts, and so do their private members. An error in a task is logged with the
// task's place in its file, and the task fails.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/task_field.h"

namespace engine {

class BehaviorTree;
class Collider2D;

enum class TaskStatus { Failure, Success, Running };

constexpr TaskStatus successIf(bool condition) {
    return condition ? TaskStatus::Success : TaskStatus::Failure;
}

class TreeTask : public Trackable {
public:
    // Not `using enum`, which crashes GCC 12 inside templates.
    static constexpr TaskStatus Failure = TaskStatus::Failure;
    static constexpr TaskStatus Success = TaskStatus::Success;
    static constexpr TaskStatus Running = TaskStatus::Running;

    TreeTask() = default;
    TreeTask(const TreeTask&) = delete;
    TreeTask& operator=(const TreeTask&) = delete;
    virtual ~TreeTask() = default;

    // One step, for the tree and for parent tasks. Once a task has paused or stopped the tree, every further step of
    // that frame does nothing and answers Running.
    TaskStatus run();
    // Ends it if it runs, its running children first.
    void end();

    const std::vector<TaskField*>& fields() const { return fields_; }

protected:
    virtual TaskStatus tick() = 0;
    virtual void onWake() {}
    virtual void onStart() {}
    virtual void onEnd() {}
    virtual void onTreeComplete() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onReset() {}
    virtual void onTriggerEnter(Collider2D& /*other*/) {}

    // The fewest and the most children that it takes.
    virtual std::pair<int, int> childRange() const { return {0, 0}; }
    const std::vector<std::unique_ptr<TreeTask>>& children() const { return children_; }

    // Its file, line and name, as in "archer.tree:4: DamageEnemies".
    // The tree reports errors in hooks; this is for those that arise elsewhere.
    const std::string& place() const { return place_; }
    BehaviorTree& tree() const { return *tree_; }
    GameObject& gameObject() const;
    // An optional object input: empty means the tree's own object.
    GameObject& objectOrOwn(const SharedGameObject& input) const { return *input ? **input : gameObject(); }

private:
    friend class BehaviorTree;
    friend class TaskField;
    friend class TreeAsset;

    std::vector<TaskField*> fields_;
    std::vector<std::unique_ptr<TreeTask>> children_;
    BehaviorTree* tree_ = nullptr;
    std::string place_;
    bool running_ = false;
};

// A task that does something.
class TreeAction : public TreeTask {};
// A task that answers a question.
class TreeConditional : public TreeTask {};

}  // namespace engine
