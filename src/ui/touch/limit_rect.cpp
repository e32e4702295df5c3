/*
 * Keeps a dragged rectangle inside a container by clamping its pivot instead of testing its edges.
 * Starting a drag works out the pivot's range and the grab offset once; each later pointer
 * position is turned into a world point, shifted by that offset and clamped. The range is a
 * snapshot, so it has to be worked out again if the container moves or either rectangle changes
 * size.
 */
#include "ui/touch/limit_rect.h"

#include "engine/ui/rect_transform.h"

namespace game::limitRect {
namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

// Where the pivot of `rect` may be while all of it stays inside the container.
Rect rangeOf(const RectTransform& rect, const RectTransform& container) {
    // With the container at world x 0 and spanning -500 to 500, a rectangle spanning -100 to 100
    // gets a pivot range of -4 to 4.
    const Vec2 origin(container.gameObject().position());
    return Rect::between(origin + (container.rect().min() - rect.rect().min()) / kCanvasUnitsPerWorldUnit,
                         origin + (container.rect().max() - rect.rect().max()) / kCanvasUnitsPerWorldUnit);
}

}  // namespace

std::optional<limitArg> setLimitArg(Vec3 pos, Handle<RectTransform> rt, Handle<RectTransform> container) {
    if (!rt) return std::nullopt;
    const Rect range = rangeOf(*rt, *container);
    const Vec3 offset = rt->gameObject().position() - rt->screenToWorld(pos, nullptr);
    return limitArg{rt, range.min().x, range.max().x, range.min().y, range.max().y, offset};
}

void onDrag(Vec3 pos, const std::optional<limitArg>& arg) {
    if (!arg || !arg->rt) return;
    arg->rt->gameObject().setPosition(DragRangeLimit(*arg, arg->rt->screenToWorld(pos, nullptr) + arg->offset));
}

Vec3 DragRangeLimit(const limitArg& arg, Vec3 pos) {
    return {clampTo(pos.x, arg.minX, arg.maxX), clampTo(pos.y, arg.minY, arg.maxY), pos.z};
}

void SetDragRange(limitArg& arg, Handle<RectTransform> container) {
    const auto set = [&arg](std::string_view step, float& bound, float value) {
        bound = value;
        logInfo("{}{},{},{},{}", step, arg.minX, arg.minY, arg.maxX, arg.maxY);
    };
    const Rect range = rangeOf(*arg.rt, *container);
    set("inside1:", arg.minX, range.min().x);
    set("inside2:", arg.maxX, range.max().x);
    set("inside3:", arg.minY, range.min().y);
    set("inside4:", arg.maxY, range.max().y);
}

}  // namespace game::limitRect
