/*
 * Ties a behaviour tree to the life of its unit. Waking prepares the tree without running it, and
 * the start and stop hooks of the hosts play and stop it. A hero's host also keeps a stun flag,
 * which holds back the game-wide pause and resume.
 */
#include "skills/units/behavior_skills.h"

#include "engine/behavior/tree_asset.h"

namespace game {

void BehaviorSkill::fields(Fields& f) {
    f("_externalBehaviorTree", _externalBehaviorTree);
    f("_behavior", _behavior);
}

void BehaviorSkill::awake() {
    if (!_behavior) _behavior = gameObject().add<BehaviorTree>();
    // The tree has to wait for startTree, not run as soon as it is enabled.
    _behavior->startWhenEnabled = false;
    _behavior->setAsset(_externalBehaviorTree);
}

void BehaviorSkill::startTree() {
    _behavior->resetValuesOnRestart = true;
    _behavior->play();
}

void BehaviorSkill::stopTree() {
    // When the object is destroyed, the tree may have gone first.
    if (_behavior) _behavior->stop();
}

void HeroBehaviorSkill::PauseFight() {
    Behavior()->pause();
    _disabled = true;
}

void HeroBehaviorSkill::ResumeFight() {
    Behavior()->play();
    _disabled = false;
}

void HeroBehaviorSkill::OnGamePause() {
    if (!_disabled) BehaviorSkill::OnGamePause();
}

void HeroBehaviorSkill::OnGameResume() {
    if (!_disabled) BehaviorSkill::OnGameResume();
}

// The list is a copy, so a tree that answers the event by changing the caller's list can't upset
// the loop.
void sendToTrees(std::vector<Handle<HeroBehaviorSkill>> hosts, std::string_view eventName, const TreeEvent& arguments) {
    for (const auto& host : hosts) {
        if (host && host->Behavior()) host->Behavior()->sendEvent(eventName, arguments);
    }
}

}  // namespace game
