/*
 * Paints a canvas by walking its tree, each object before its children. What is handed down
 * (fading, grey and any displaced pose) travels in a Look passed by value, so a change reaches the
 * objects below but not the siblings. Canvases that sort themselves are passed over in the walk
 * and start one of their own in Canvas::draw.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_node.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/idle_motion.h"

namespace engine {
namespace {

// What an object hands down to those below it.
struct Look {
    float alpha = 1;
    float grey = 0;
    // Stands in for the world matrix below something that is painted off its true place.
    std::optional<Mat4> pose;
};

Mat4 scaleAbout(Vec2 center, float scale) {
    // The shift holds the centre in place: with the centre at 100 and a scale of 0.9, 100 goes to
    // 90 and the shift of 10 brings it back.
    return glm::scale(glm::translate(Mat4(1), toVec3(center * (1 - scale))), Vec3(scale, scale, 1));
}

Mat4 posedMatrix(const GameObject& object, const CanvasNode& node, Look& look) {
    Mat4 matrix = look.pose ? *look.pose * object.worldMatrix() : object.worldMatrix();
    const bool dipped = node.control && node.control->paintScale() != 1;
    if (!dipped && !node.motion) return matrix;

    const Vec3 scale = object.worldScale();
    // A matrix flattened to zero along an axis has no inverse, which the pose below needs.
    if (scale.x * scale.y * scale.z == 0) return matrix;
    const RectTransform* rect = RectTransform::of(object);
    const Vec2 center = rect ? rect->rect().center() : Vec2(0);
    if (dipped) matrix = matrix * scaleAbout(center, node.control->paintScale());
    if (node.motion) matrix = matrix * node.motion->pose(center);
    // Undoes the object's true matrix and applies the painted one. Multiplied by a child's world
    // matrix, this moves the child along with its parent.
    look.pose = matrix * glm::inverse(object.worldMatrix());
    return matrix;
}

void paintGraphic(const CanvasNode& node, const Mat4& matrix, const Look& look, DrawList& list) {
    Graphic& graphic = *node.graphic;
    Paint paint{graphic.color.withAlpha(graphic.color.a * look.alpha), look.grey};
    if (paint.tint.a <= 0) return;
    if (graphic.material) {
        paint.grey = std::max(paint.grey, graphic.material->greyAmount());
        paint.additive = graphic.material->additive();
    }
    contain(graphic.className(), [&] {
        if (node.shadow) {
            list.setTransform(glm::translate(matrix, toVec3(node.shadow->distance)));
            // Painted first, so that it lies under the graphic, and faded along with it.
            graphic.draw(list, {node.shadow->effectColor * Color{1, 1, 1, paint.tint.a}});
        }
        list.setTransform(matrix);
        graphic.draw(list, paint);
    });
}

void paintTree(const GameObject& object, const CanvasNode& node, Look look, DrawList& list) {
    if (node.group) look.alpha *= node.group->alpha;
    // A group faded to nothing spares the walk through all that is below it.
    if (look.alpha <= 0) return;
    if (node.control && node.control->greys && !node.control->interactable) look.grey = 1;

    const Mat4 matrix = posedMatrix(object, node, look);
    if (node.graphic) paintGraphic(node, matrix, look, list);
    if (node.mask) {
        // Set again because the graphic may be missing or may have been skipped. The clip comes
        // after the object's own graphic, so it applies to the children only.
        list.setTransform(matrix);
        list.pushClip(node.mask->rectTransform().rect());
    }
    for (const GameObject* child : object.childList()) {
        if (!child->activeInHierarchy()) continue;
        const CanvasNode childNode(*child);
        if (!childNode.leavesParentCanvas()) paintTree(*child, childNode, look, list);
    }
    if (node.mask) list.popClip();
}

}  // namespace

void Canvas::draw(DrawList& list) {
    // Any other canvas is painted in the walk of the one around it and would appear twice.
    if (!sortsItself()) return;
    Look look;
    for (const GameObject* above = gameObject().parentPointer(); above; above = above->parentPointer()) {
        // No walk from above reaches this canvas, so the fading of the groups there is gathered
        // here: 0.5 and 0.8 make 0.4.
        if (const CanvasGroup* group = CanvasNode(*above).group) look.alpha *= group->alpha;
    }
    paintTree(gameObject(), CanvasNode(gameObject()), look, list);
}

}  // namespace engine
