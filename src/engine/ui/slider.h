// A value between two bounds, shown by a filled image. With a handle the player can drag it; without one it is a
// progress bar, and takes no pointer events.
#pragma once

#include "engine/base/delegate.h"
#include "engine/ui/control.h"

namespace engine {

class Slider : public Control {
public:
    Slider();

    // value, min, max, wholeNumbers, fill (an image), handle (it travels the width of its parent)
    void fields(Fields& f) override;
    bool handles(PointerKind kind) const override;
    void onPointerDown(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;

    float value() const { return value_; }
    // Held to the bounds. What is not a number counts as the lower one.
    void setValue(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    float normalizedValue() const;

    Event<float> onValueChanged;

    void awake() override;

private:
    void showValue();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Handle<Image> fill_;
    Handle<RectTransform> handle_;
};

}  // namespace engine
