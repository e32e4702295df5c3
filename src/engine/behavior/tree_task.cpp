/*
 * Steps a task through start, tick and end, with running_ telling whether an onEnd is still owed.
 */
#include "engine/behavior/tree_task.h"

#include "engine/base/log.h"
#include "engine/behavior/behavior_tree.h"

namespace engine {

TaskStatus TreeTask::run() {
    if (tree_->interrupted_) return Running;
    // Stays Failure when a hook throws, so the broken task fails and is ended below.
    TaskStatus status = Failure;
    contain(place_, [&] {
        if (!std::exchange(running_, true)) onStart();
        if (running_) status = tick();
    });
    // It has been ended from within: the tree was stopped.
    if (!running_) return Running;
    if (status != Running) end();
    return status;
}

void TreeTask::end() {
    // Cleared before any hook runs, so ending it again from onEnd does nothing.
    if (!std::exchange(running_, false)) return;
    for (const auto& child : children_) child->end();
    contain(place_, [this] { onEnd(); });
}

GameObject& TreeTask::gameObject() const {
    return tree_->gameObject();
}

}  // namespace engine
