// A switch, a check box or a tab. Of the toggles in one group at most one is on.
#pragma once

#include <vector>

#include "engine/base/delegate.h"
#include "engine/ui/control.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    void fields(Fields& f) override;

    // The toggle that is on; empty if none is.
    Handle<Toggle> selected() const;

    // Whether the toggle that is on can be switched off without choosing another.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Control {
public:
    Toggle() { listenTo({PointerKind::Click}); }

    // isOn; group, or joinsParentGroup for the nearest one above it; whenOn and whenOff name objects that are active
    // only in that state.
    void fields(Fields& f) override;
    void onPointerClick(PointerEvent& event) override;

    bool isOn() const { return on_; }
    void setOn(bool on) { set(on, true); }
    void setOnWithoutNotify(bool on) { set(on, false); }

    Handle<ToggleGroup> group() const { return group_; }
    void setGroup(Handle<ToggleGroup> group);

    // Only on a change, by a tap or by code.
    Event<bool> onValueChanged;

    void awake() override;

private:
    void set(bool on, bool notify);
    void change(bool on, bool notify);
    void switchOthersOff(bool notify);
    void showState();

    bool on_ = false;
    bool joinsParentGroup_ = false;
    Handle<ToggleGroup> group_;
    Handle<GameObject> whenOn_;
    Handle<GameObject> whenOff_;
};

}  // namespace engine
