/*
 * Keeps the toggles of a group exclusive. setGroup maintains the group's list, and a toggle that
 * turns on, or joins while on, switches the others off.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {

void ToggleGroup::fields(Fields& f) {
    f("allowSwitchOff", allowSwitchOff);
}

Handle<Toggle> ToggleGroup::selected() const {
    const auto found = std::ranges::find_if(toggles_, [](const auto& toggle) { return toggle && toggle->isOn(); });
    return found == toggles_.end() ? nullptr : *found;
}

void Toggle::fields(Fields& f) {
    Control::fields(f);
    f("isOn", on_);
    f("whenOn", whenOn_);
    f("whenOff", whenOff_);
    f("joinsParentGroup", joinsParentGroup_);
    // Read after isOn, because joining while on switches off the others.
    if (const auto group = f.get<Handle<ToggleGroup>>("group")) setGroup(*group);
}

void Toggle::awake() {
    Control::awake();
    if (joinsParentGroup_ && !group_) setGroup(gameObject().getInParent<ToggleGroup>());
    showState();
}

void Toggle::onPointerClick(PointerEvent&) {
    if (isInteractable()) setOn(!on_);
}

void Toggle::setGroup(Handle<ToggleGroup> group) {
    // Leaving first also keeps a toggle from being listed twice when it joins the same group
    // again.
    if (group_) std::erase(group_->toggles_, Handle<Toggle>(this));
    group_ = std::move(group);
    if (!group_) return;
    group_->toggles_.push_back(this);
    if (on_) switchOthersOff(true);
}

void Toggle::set(bool on, bool notify) {
    if (on == on_ || (!on && group_ && !group_->allowSwitchOff)) return;
    change(on, notify);
}

void Toggle::change(bool on, bool notify) {
    on_ = on;
    // The others change first, so their events come before this one's.
    if (on && group_) switchOthersOff(notify);
    showState();
    if (notify) onValueChanged(on);
}

void Toggle::switchOthersOff(bool notify) {
    // Goes through a copy, since a listener may make toggles join or leave during the loop.
    for (const Handle<Toggle>& other : std::vector(group_->toggles_)) {
        // Calls change, because set would refuse to switch off the group's last one.
        if (other && other.get() != this && other->on_) other->change(false, notify);
    }
}

void Toggle::showState() {
    if (whenOn_) whenOn_->setActive(on_);
    if (whenOff_) whenOff_->setActive(!on_);
}

}  // namespace engine
