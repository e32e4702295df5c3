// What buttons, toggles and sliders share. A control has two switches. While it isn't enabled it takes no events, and
// they go on to what is above it. While it isn't interactable it takes them, does nothing, and is painted grey.
#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Image;

class Control : public UiComponent, public PointerHandler {
public:
    // interactable, dip, greys
    void fields(Fields& f) override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;

    // Also asks the canvas groups above.
    bool isInteractable() const;
    // The image on its own object; empty if there is none.
    Handle<Image> image() const;

    // How large the control is painted just now. Its transform, and so its hit area, doesn't change.
    float paintScale() const { return paintScale_; }

    bool interactable = true;
    // The size it dips to under the finger; 1 for none.
    float dip = 0.92f;
    bool greys = true;

    // Makes its object's graphic a raycast target, or gives it a hit area.
    void awake() override;
    void onDisable() override;
    void update() override;

protected:
    Control() : PointerHandler({PointerKind::Down, PointerKind::Up}) {}

private:
    bool pressed_ = false;
    float paintScale_ = 1;
    float scaleSpeed_ = 0;
};

// Makes sure that pointers can hit the object itself.
void makeHittable(GameObject& object);

}  // namespace engine
