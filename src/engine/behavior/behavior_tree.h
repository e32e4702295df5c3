// Runs one behaviour tree on its object, a step every frame. A tree is stopped, running or paused; it stops by itself
// when its root task has finished, and when its object is deactivated. A task may pause, stop or restart its own tree.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/behavior/tree_task.h"
#include "engine/scene/component.h"

namespace engine {

class TreeAsset;
struct TreeInstance;

// The arguments of a tree event; those that it doesn't have are empty.
using TreeEvent = std::array<std::any, 3>;

class BehaviorTree : public Component {
public:
    enum class State { Stopped, Running, Paused };

    BehaviorTree();
    ~BehaviorTree() override;

    // Stops the tree that it had. Without an asset it never starts.
    void setAsset(const std::shared_ptr<TreeAsset>& asset);
    Variables& variables();

    // Starts a stopped tree or resumes a paused one. No task wakes or ticks inside this call, so the caller can finish
    // setting the object up; the variables are reset here, so it can also set those.
    void play();
    void pause();
    void stop();
    State state() const { return state_; }
    // How the root task finished; none until it has in this run.
    std::optional<TaskStatus> result() const { return result_; }
    void resetTasks();

    // Events arrive inside `sendEvent`, whatever the tree and the receiving task are doing.
    void sendEvent(std::string_view name, const TreeEvent& event = {});
    void registerEvent(const std::string& name, Action<const TreeEvent&> receiver);
    void unregisterEvent(const std::string& name, const Action<const TreeEvent&>& receiver);

    // Fields: tree (an address), startWhenEnabled, resetValuesOnRestart.
    void fields(Fields& f) override;
    void onEnable() override;
    void update() override;
    void onDisable() override { stop(); }
    void onTriggerEnter(Collider2D& other) override;

    bool startWhenEnabled = true;
    bool resetValuesOnRestart = false;

private:
    friend class TreeTask;

    void wakeTasks();
    template <class... Args>
    void tellTasks(void (TreeTask::*hook)(Args...), std::type_identity_t<Args>... args);

    // Shared with whichever call is walking it, since a task may give the tree another asset.
    std::shared_ptr<TreeInstance> instance_;
    std::map<std::string, Event<const TreeEvent&>, std::less<>> receivers_;
    std::optional<TaskStatus> result_;
    State state_ = State::Stopped;
    bool tasksAwake_ = false;
    bool interrupted_ = false;  // paused or stopped since this frame's step began
};

}  // namespace engine
