/*
 * Lists what lies under a screen point, frontmost first. The canvases are searched from back to
 * front and their graphics gathered in painting order, so turning the list round puts the one
 * painted last at the head. Colliders are appended after that, which places them behind every
 * graphic.
 */
#include <algorithm>
#include <tuple>

#include "engine/base/global.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

struct PhysicsRaycasters {
    std::vector<PhysicsRaycaster*> enabled;
};

// Looks for the graphics under one screen point, in the order they are painted.
struct CanvasSearch {
    void visit(GameObject& object, const CanvasNode& node) {
        // Returning here leaves out the children too, so one group or mask decides for its whole
        // branch.
        if (node.group && !node.group->blocksRaycasts) return;
        if (node.mask && !node.mask->rectTransform().containsScreenPoint(point, camera.get())) return;
        if (node.graphic && node.graphic->raycastTarget && isOn(*node.graphic) && passesFilters(object)) {
            // The object is entered before its children because they are painted over it.
            hits.push_back({object, camera, node.graphic->rectTransform().screenToWorld(point, camera.get())});
        }
        for (GameObject* child : object.childList()) {
            if (!child->activeInHierarchy()) continue;
            const CanvasNode childNode(*child);
            // A child that leaves this canvas is skipped with all below it. Canvases that sort
            // themselves are searched separately by raycastAll.
            if (!childNode.leavesParentCanvas()) visit(*child, childNode);
        }
    }

    bool isOn(const Graphic& graphic) const {
        // Every point would map to the middle of something that is scaled to nothing.
        const Vec3 scale = graphic.gameObject().worldScale();
        return scale.x * scale.y != 0 && graphic.hits(graphic.rectTransform().screenToLocal(point, camera.get()));
    }

    // Asks the filters on the object and on every ancestor up to the root, even above the canvas.
    // One refusal is enough.
    bool passesFilters(const GameObject& object) const {
        for (const auto& component : object.componentList()) {
            auto* filter = dynamic_cast<RaycastFilter*>(component.get());
            if (filter && component->enabled() && !filter->isRaycastLocationValid(point, camera.get())) return false;
        }
        return !object.parentPointer() || passesFilters(*object.parentPointer());
    }

    Vec2 point;
    Handle<Camera> camera;
    std::vector<RaycastHit>& hits;
};

std::vector<Canvas*> hittableCanvasesBackToFront() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::enabledCanvases()) {
        const Handle<GraphicRaycaster> raycaster = canvas->gameObject().getInParent<GraphicRaycaster>();
        if (canvas->sortsItself() && raycaster && raycaster->enabled()) canvases.push_back(canvas);
    }
    // Camera depth counts first, then the layer, then the order: depth 1 with order 9 lies behind
    // depth 2 with order 0. Without a camera the depth is infinite, which puts a canvas in front.
    // The sort is stable, so equal canvases keep their sequence.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        const Handle<Camera> camera = canvas->camera();
        return std::tuple(camera ? camera->depth : INFINITY, canvas->sortingLayerIndex(), canvas->sortingOrder);
    });
    return canvases;
}

// A screen point alone stands for a whole line in the world, so the depth of the world's origin is
// used to pick one point on it.
void addColliderHits(const Handle<Camera>& camera, Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    // Colliders lie in the plane z = 0, give or take their order.
    const Vec3 point = camera->screenToWorldPoint(toVec3(screenPoint, camera->worldToScreenPoint(Vec3(0)).z));
    for (const Handle<Collider2D>& collider : overlapPoint(Vec2(point))) {
        GameObject& object = collider->gameObject();
        hits.push_back({object, camera, Vec3(point.x, point.y, object.position().z)});
    }
}

}  // namespace

void PhysicsRaycaster::onEnable() {
    global<PhysicsRaycasters>().enabled.push_back(this);
}

void PhysicsRaycaster::onDisable() {
    // The list holds plain pointers, so a raycaster must leave it before it is destroyed.
    std::erase(global<PhysicsRaycasters>().enabled, this);
}

std::vector<RaycastHit> raycastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    for (Canvas* canvas : hittableCanvasesBackToFront()) {
        CanvasSearch{screenPoint, canvas->camera(), hits}.visit(canvas->gameObject(), CanvasNode(canvas->gameObject()));
    }
    // Done before the colliders are added, so those keep the order in which overlapPoint gives
    // them.
    std::ranges::reverse(hits);
    for (const PhysicsRaycaster* raycaster : global<PhysicsRaycasters>().enabled) {
        addColliderHits(raycaster->gameObject().get<Camera>(), screenPoint, hits);
    }
    return hits;
}

}  // namespace engine
