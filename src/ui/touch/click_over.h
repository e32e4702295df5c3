// The tutorial overlay covers the screen, yet must let the player press exactly what its step names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class RectTransform;
}

namespace game {

// Sits on the overlay's click area, and passes pointer events on to the first allowed object beneath.
class clickOver : public Component, public PointerHandler {
public:
    clickOver();

    // An object is allowed when its name contains one of these.
    static std::vector<std::string>& canClickName();
    // Whether the latest event was taken by an allowed object that doesn't insist on a long press.
    static bool& canClick();

    Handle<GameObject> dragObj;  // the allowed object that the latest event found

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onPointerClick(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;

private:
    void PassEvent(PointerKind kind, PointerEvent& event);
    Handle<GameObject> firstAllowed() const;

    bool isPointerDown = false;  // a press that no target has taken yet
    bool isClick = false;        // the press was taken; its hits also serve the release and the click
    bool hasPassedEvent = false;
    bool isDrag = false;  // set for good by the first drag
    Vec2 downPos{};
    std::optional<std::vector<RaycastHit>> results;
};

// Makes a full-screen mask miss inside one rectangle.
class maskClickRect : public Component, public RaycastFilter {
public:
    Handle<RectTransform> clickRect;

    void fields(Fields& f) override;
    bool isRaycastLocationValid(Vec2 sp, const Camera* camera) override;
};

// When a press lands on its object, even under a cover, gives the object a whole click and drag at once.
class clickOverObj : public Component {
public:
    Action<> clickAct;  // runs once, after the first such press

    void update() override;
};

}  // namespace game
