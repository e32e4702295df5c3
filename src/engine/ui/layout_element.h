// What an object asks of the layout it stands in, and the way to ask for a layout to be done again. Layout runs once a
// frame, before drawing, and only where something has changed. Axis 0 is the width, 1 the height.
#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

// A negative number is no wish.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // Its share of the room that is left over.
};

// A component with wishes for its object's size. Of several on one object the highest priority decides.
class LayoutSource {
public:
    virtual LayoutSize layoutSize(int /*axis*/) { return {}; }
    virtual int layoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

// Overrides the wishes of its object's graphic or layout, or takes the object out of its parent's layout.
class LayoutElement : public UiComponent, public LayoutSource {
public:
    // min, preferred, flexible (each "width height"), ignore
    void fields(Fields& f) override;
    LayoutSize layoutSize(int axis) override { return {min_[axis], preferred_[axis], flexible_[axis]}; }
    int layoutPriority() const override { return 2; }

    float preferredWidth() const { return preferred_.x; }
    float preferredHeight() const { return preferred_.y; }
    void setPreferredWidth(float width);
    void setPreferredHeight(float height);

    bool ignoresLayout() const { return ignore_; }
    void setIgnoresLayout(bool ignore);

    void onEnable() override;
    void onDisable() override;

private:
    Vec2 min_{-1, -1};
    Vec2 preferred_{-1, -1};
    Vec2 flexible_{-1, -1};
    bool ignore_ = false;
};

// The wishes of all the object's components together; none of the three is negative.
LayoutSize measure(const RectTransform& rect, int axis);

// Has the layouts that depend on this object done before the next drawing.
void markLayoutDirty(const GameObject& object);
// Lays out the object and all that is below it, now.
void rebuildLayoutNow(RectTransform& rect);
// Does what has been marked. The frame calls it.
void rebuildDirtyLayouts();
// How many layouts have been done since the start.
int layoutRebuildCount();

}  // namespace engine
