/*
 * Runs child tasks and turns their statuses into one. Each kind keeps its progress between ticks
 * in a member that `onStart` resets, so a child that is still running is taken up again at the
 * next tick.
 */
#include "engine/behavior/composites.h"

#include <algorithm>
#include <limits>

#include "engine/behavior/tree_registry.h"

namespace engine {
namespace {

class Composite : public TreeTask {
    std::pair<int, int> childRange() const override { return {1, std::numeric_limits<int>::max()}; }
};

template <TaskStatus GoOn>
class InTurn : public Composite {
    void onStart() override { current_ = 0; }
    TaskStatus tick() override {
        for (; current_ < children().size(); ++current_) {
            const TaskStatus status = children()[current_]->run();
            // A running child leaves here too, without moving `current_`, so the next tick resumes
            // at it and doesn't repeat the earlier ones.
            if (status != GoOn) return status;
        }
        return GoOn;
    }

    std::size_t current_ = 0;
};

class Sequence : public InTurn<TaskStatus::Success> {};
class Selector : public InTurn<TaskStatus::Failure> {};

class Parallel : public Composite {
    void onStart() override { statuses_.assign(children().size(), Running); }
    TaskStatus tick() override {
        for (std::size_t i = 0; i < statuses_.size(); ++i) {
            // A child that has succeeded isn't run again; the first failure returns before later
            // children get their turn.
            if (statuses_[i] == Running) statuses_[i] = children()[i]->run();
            if (statuses_[i] == Failure) return Failure;
        }
        return std::ranges::count(statuses_, Running) > 0 ? Running : Success;
    }

    std::vector<TaskStatus> statuses_;
};

class Repeater : public TreeTask {
    SharedInt count{this, "count"};
    SharedBool endOnFailure{this, "endOnFailure"};

    std::pair<int, int> childRange() const override { return {1, 1}; }
    void onStart() override { rounds_ = 0; }
    TaskStatus tick() override {
        const TaskStatus status = children().front()->run();
        if (status == Running || (status == Failure && *endOnFailure)) return status;
        // With a count of 3, the first two finished rounds give Running and the third gives the
        // child's own status. At 0 `rounds_` isn't touched and the child goes on.
        return *count > 0 && ++rounds_ >= *count ? status : Running;
    }

    int rounds_ = 0;
};

}  // namespace

void registerCompositeTasks() {
    registerTasks<Sequence, Selector, Parallel, Repeater>();
}

}  // namespace engine
