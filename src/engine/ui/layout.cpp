#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/anchor.h"
#include "engine/ui/label.h"

namespace engine {

void LayoutController::onEnable() {
    markLayoutDirty(rectTransform().gameObject());
}

void SizeFitter::fields(Fields& f) {
    f("width", width_);
    f("height", height_);
}

void SizeFitter::arrange(int axis) {
    if (fit(axis) == Fit::None) return;
    const LayoutSize size = measure(rectTransform(), axis);
    rectTransform().setSize(axis, fit(axis) == Fit::Min ? size.min : size.preferred);
}

void LayoutGroup::fields(Fields& f) {
    f("padding", padding_);
    if (const auto side = f.get<Anchor>("align")) align_ = side->pivot;
}

void LayoutGroup::onChildrenChanged() {
    markLayoutDirty(gameObject());
}

std::vector<RectTransform*> LayoutGroup::items() const {
    std::vector<RectTransform*> items;
    for (const GameObject* child : gameObject().childList()) {
        RectTransform* rect = RectTransform::of(*child);
        if (!rect || !child->activeSelf()) continue;
        const Handle<LayoutElement> element = child->get<LayoutElement>();
        if (!element || !element->ignoresLayout()) items.push_back(rect);
    }
    return items;
}

float LayoutGroup::start(int axis, float length) const {
    const float spare = rectTransform().size()[axis] - padding_.total()[axis] - length;
    return axis == 0 ? padding_.left + spare * align_.x : padding_.top + spare * (1 - align_.y);
}

void LayoutGroup::placeItem(RectTransform& item, int axis, float start, float length) {
    Vec2 size = item.size();
    size[axis] = length;
    item.setAnchors({0, 1}, {0, 1});
    item.setSizeDelta(size);

    Vec2 position = item.anchoredPosition();
    position[axis] = axis == 0 ? start + length * item.pivot().x : -start - length * (1 - item.pivot().y);
    item.setAnchoredPosition(position);
}

void LineLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("spacing", spacing_);
    f("stretch", stretch_);
    f("share", share_);
}

LayoutSize LineLayout::itemSize(const RectTransform& item, int axis) const {
    const GameObject& object = item.gameObject();
    const Handle<SizeFitter> fitter = object.get<SizeFitter>();
    if ((fitter && fitter->fit(axis) != SizeFitter::Fit::None) || (axis == lineAxis_ && object.get<Label>())) {
        return measure(item, axis);
    }
    const Handle<LayoutElement> element = object.get<LayoutElement>();
    const LayoutSize wish = element && element->enabled() ? element->layoutSize(axis) : LayoutSize{};
    const float flexible = std::max(wish.flexible, 0.0f);
    // A flexible item's own size is only what the last layout gave it.
    const float own = flexible > 0 ? 0 : item.size()[axis];
    const float preferred = std::max(wish.preferred >= 0 ? wish.preferred : own, wish.min);
    return {wish.min >= 0 ? wish.min : preferred, preferred, flexible};
}

LayoutSize LineLayout::layoutSize(int axis) {
    const std::vector<RectTransform*> all = items();
    LayoutSize total{0, 0, 0};
    const auto combine = [&](float& sum, float part) { sum = axis == lineAxis_ ? sum + part : std::max(sum, part); };
    for (const RectTransform* item : all) {
        const LayoutSize size = itemSize(*item, axis);
        combine(total.min, size.min);
        combine(total.preferred, size.preferred);
        combine(total.flexible, size.flexible);
    }
    float fixed = padding_.total()[axis];
    if (axis == lineAxis_ && !all.empty()) fixed += spacing_ * static_cast<float>(all.size() - 1);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LineLayout::arrange(int axis) {
    axis == lineAxis_ ? arrangeAlong() : arrangeAcross();
}

void LineLayout::arrangeAlong() {
    const std::vector<RectTransform*> all = items();
    if (all.empty()) return;
    const float count = static_cast<float>(all.size());
    const float gaps = spacing_ * (count - 1);
    const float room = rectTransform().size()[lineAxis_];
    const LayoutSize total = layoutSize(lineAxis_);
    // Short of room, all give up the same share of what they can spare.
    const float granted = total.preferred > total.min ? clamp01((room - total.min) / (total.preferred - total.min)) : 1;
    const float extra = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;

    std::vector<float> lengths;
    float length = gaps;
    for (const RectTransform* item : all) {
        const LayoutSize size = itemSize(*item, lineAxis_);
        lengths.push_back(share_ ? (room - padding_.total()[lineAxis_] - gaps) / count
                                 : lerpUnclamped(size.min, size.preferred, granted) + size.flexible * extra);
        length += lengths.back();
    }
    float position = start(lineAxis_, length);
    for (std::size_t i = 0; i < all.size(); ++i) {
        placeItem(*all[i], lineAxis_, position, lengths[i]);
        position += lengths[i] + spacing_;
    }
}

void LineLayout::arrangeAcross() {
    const int axis = 1 - lineAxis_;
    const float room = rectTransform().size()[axis] - padding_.total()[axis];
    for (RectTransform* item : items()) {
        const LayoutSize size = itemSize(*item, axis);
        const float length = stretch_ || size.flexible > 0 ? room : size.preferred;
        placeItem(*item, axis, start(axis, length), length);
    }
}

void Grid::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("cell", cell_);
    f("spacing", spacing_);
    f("columns", columns_);
    f("centerLastRow", centerLastRow_);
    if (cell_.x + spacing_.x <= 0) fail("a grid's cells need a width");
}

int Grid::columnsFor(int itemCount) const {
    if (columns_ > 0) return columns_;
    constexpr float kRoundingSlack = 0.01f;
    const float room = rectTransform().size().x - padding_.total().x + spacing_.x + kRoundingSlack;
    return clampTo(floorToInt(room / (cell_.x + spacing_.x)), 1, std::max(itemCount, 1));
}

float Grid::span(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cell_[axis] + spacing_[axis]) - spacing_[axis] : 0;
}

LayoutSize Grid::layoutSize(int axis) {
    const int count = static_cast<int>(items().size());
    const int columns = columnsFor(count);
    const int cells = axis == 0 ? std::min(columns, count) : (count + columns - 1) / columns;
    const float length = span(axis, cells) + padding_.total()[axis];
    return {length, length};
}

void Grid::arrange(int axis) {
    const std::vector<RectTransform*> all = items();
    const int count = static_cast<int>(all.size());
    const int columns = columnsFor(count);
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const Vec2i cell{i % columns, i / columns};
        const int rowLength = std::min(columns, centerLastRow_ ? count - cell.y * columns : count);
        const float first = start(axis, span(axis, axis == 0 ? rowLength : rows));
        placeItem(*all[i], axis, first + static_cast<float>(cell[axis]) * (cell_[axis] + spacing_[axis]), cell_[axis]);
    }
}

}  // namespace engine
