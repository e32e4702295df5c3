// The components of one object that matter to a walk through a canvas, whether that paints or looks for hits.
#pragma once

namespace engine {

class Canvas;
class CanvasGroup;
class Control;
class GameObject;
class Graphic;
class IdleMotion;
class RectMask;
class Shadow;

// Each is null unless the object has an enabled one.
struct CanvasNode {
    explicit CanvasNode(const GameObject& object);

    // Whether a walk that has come from the parent stops short of this object.
    bool leavesParentCanvas() const;

    Graphic* graphic = nullptr;
    Control* control = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Shadow* shadow = nullptr;
    IdleMotion* motion = nullptr;
    Canvas* canvas = nullptr;  // Enabled or not.
};

}  // namespace engine
