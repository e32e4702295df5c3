// What a pointer does to an object, and how a component hears of it:
//
//   class Bg : public Component, public PointerHandler {
//       Bg() : PointerHandler({PointerKind::Down, PointerKind::Up}) {}
//       void onPointerDown(PointerEvent& event) override;
//
// An event goes to the nearest object, from the one that was hit upward, that has an enabled handler of its kind.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class Camera;
class GameObject;

// `Move` and `Up` go to the pressed object wherever the pointer is by then. `PrepareDrag` tells the object that would
// be dragged of the press, whoever else takes that.
enum class PointerKind { Enter, Exit, Down, Up, Click, Move, PrepareDrag, BeginDrag, Drag, EndDrag, Scroll };

struct RaycastHit {
    Handle<GameObject> object;
    Handle<Camera> camera;  // Empty for an overlay.
    Vec3 worldPosition{};
};

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};  // Since the last event.
    Vec2 pressPosition{};
    Vec2 scrollDelta{};
    RaycastHit hit;  // What is under the pointer now.
    Handle<Camera> pressCamera;
    Handle<GameObject> pressed;  // Gets the release, wherever that happens.
    Handle<GameObject> dragged;
    // The object under the pointer, then its ancestors.
    std::vector<Handle<GameObject>> hovered;
    bool dragging = false;
};

class PointerHandler {
public:
    virtual bool handles(PointerKind kind) const { return kinds_ & bit(kind); }
    // Calls the method of that kind.
    virtual void onPointer(PointerKind kind, PointerEvent& event);

    virtual void onPointerEnter(PointerEvent&) {}
    virtual void onPointerExit(PointerEvent&) {}
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}
    virtual void onPointerClick(PointerEvent&) {}
    virtual void onPointerMove(PointerEvent&) {}
    virtual void onPrepareDrag(PointerEvent&) {}
    virtual void onBeginDrag(PointerEvent&) {}
    virtual void onDrag(PointerEvent&) {}
    virtual void onEndDrag(PointerEvent&) {}
    virtual void onScroll(PointerEvent&) {}

protected:
    // A drag begins only on an object that handles `Drag`.
    explicit PointerHandler(std::initializer_list<PointerKind> kinds) { listenTo(kinds); }
    ~PointerHandler() = default;

    void listenTo(std::initializer_list<PointerKind> kinds) {
        for (const PointerKind kind : kinds) kinds_ |= bit(kind);
    }

private:
    static constexpr unsigned bit(PointerKind kind) { return 1u << static_cast<int>(kind); }

    unsigned kinds_ = 0;
};

// A component that can keep pointers from hitting the graphics on and below its object.
class RaycastFilter {
public:
    virtual bool isRaycastLocationValid(Vec2 screenPoint, const Camera* camera) = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace engine
