/*
 * Takes a tree of tasks through its runs: `play` only marks it running, the first `update` or
 * trigger contact wakes the tasks, and each update runs the root once. A finished root leaves its
 * status in `result_` and goes through `stop`, which ends the root and tells the tasks. Since a
 * task may call back into its tree, flags change before hooks run, and calls that walk the tasks
 * hold their own reference to the instance.
 */
#include "engine/behavior/behavior_tree.h"

#include "engine/base/log.h"
#include "engine/behavior/tree_asset.h"

namespace engine {

BehaviorTree::BehaviorTree() : instance_(std::make_shared<TreeInstance>()) {}
BehaviorTree::~BehaviorTree() = default;

template <class... Args>
void BehaviorTree::tellTasks(void (TreeTask::*hook)(Args...), std::type_identity_t<Args>... args) {
    const auto instance = instance_;
    for (TreeTask* task : instance->tasks) contain(task->place_, [&] { (task->*hook)(args...); });
}

void BehaviorTree::fields(Fields& f) {
    if (const auto asset = f.get<std::shared_ptr<TreeAsset>>("tree")) setAsset(*asset);
    f("startWhenEnabled", startWhenEnabled);
    f("resetValuesOnRestart", resetValuesOnRestart);
}

void BehaviorTree::setAsset(const std::shared_ptr<TreeAsset>& asset) {
    stop();
    // The old tasks were ended above while `instance_` still held them. Without an asset an empty
    // instance takes its place, so `variables()` keeps working.
    instance_ = asset ? asset->instantiate() : std::make_unique<TreeInstance>();
    for (TreeTask* task : instance_->tasks) task->tree_ = this;
}

Variables& BehaviorTree::variables() {
    return instance_->variables;
}

void BehaviorTree::play() {
    // `update` runs the root unchecked, so a tree without one must not start.
    if (!instance_->root) return;
    const State before = std::exchange(state_, State::Running);
    if (before == State::Paused && tasksAwake_) tellTasks(&TreeTask::onPause, false);
    if (before != State::Stopped) return;
    result_.reset();
    if (resetValuesOnRestart) variables().restore();
}

void BehaviorTree::pause() {
    if (state_ != State::Running) return;
    state_ = State::Paused;
    interrupted_ = true;
    if (tasksAwake_) tellTasks(&TreeTask::onPause, true);
}

void BehaviorTree::stop() {
    state_ = State::Stopped;
    interrupted_ = true;
    // Clearing the flag first lets a hook call `stop` again without ending the tasks twice.
    if (!std::exchange(tasksAwake_, false)) return;
    const auto instance = instance_;
    instance->root->end();
    tellTasks(&TreeTask::onTreeComplete);
}

void BehaviorTree::resetTasks() {
    tellTasks(&TreeTask::onReset);
}

void BehaviorTree::wakeTasks() {
    if (!std::exchange(tasksAwake_, true)) tellTasks(&TreeTask::onWake);
}

void BehaviorTree::onEnable() {
    if (startWhenEnabled) play();
}

void BehaviorTree::update() {
    if (state_ != State::Running) return;
    const auto instance = instance_;
    // Cleared before waking, so that a hook that pauses or stops the tree still leaves its mark.
    interrupted_ = false;
    wakeTasks();
    const TaskStatus status = instance->root->run();
    if (status == TaskStatus::Running) return;
    // Set before `stop`, so that `onTreeComplete` hooks can already read it.
    result_ = status;
    stop();
}

void BehaviorTree::onTriggerEnter(Collider2D& other) {
    if (state_ == State::Stopped) return;
    // Contacts come before updates, so a projectile can touch something before its first step.
    wakeTasks();
    tellTasks(&TreeTask::onTriggerEnter, other);
}

void BehaviorTree::sendEvent(std::string_view name, const TreeEvent& event) {
    const auto found = receivers_.find(name);
    if (found != receivers_.end()) found->second(event);
}

void BehaviorTree::registerEvent(const std::string& name, Action<const TreeEvent&> receiver) {
    receivers_[name].add(std::move(receiver));
}

void BehaviorTree::unregisterEvent(const std::string& name, const Action<const TreeEvent&>& receiver) {
    receivers_[name].remove(receiver);
}

}  // namespace engine
