/*
 * Lays entries of differing length end to end along axis_, summing the models' sizes to find each
 * position, so reaching an entry takes longer the further down it is. Models start with a default
 * size; adoptSize copies the real one from the shown item, and a difference makes the base class
 * measure and lay out again in the next frame.
 */
#include "ui/lists/linear_scroll_list.h"

#include "engine/ui/rect_transform.h"

namespace game {

float LinearScrollList::offsetOf(int index) const {
    const Spacing space = spacing();
    float offset = space.before;
    for (int i = 0; i < index; ++i) offset += _itemModels[i]->size(axis_) + space.gap;
    return offset;
}

void LinearScrollList::ScrollToItem(int index) {
    Vec2 position(0);
    position[axis_] = offsetOf(std::min(index, ItemCount() - 1));
    ScrollToPosition(position);
}

Vec2 LinearScrollList::measureContent() {
    Vec2 size = viewportSize;
    // offsetOf adds a gap after each entry, so the last is taken off: two entries of 50 with gap
    // 10 and paddings of 5 give 125 - 10 + 5 = 120.
    size[axis_] = offsetOf(ItemCount()) - spacing().gap + spacing().after;
    return size;
}

int LinearScrollList::layOut(const UpdateData& work) {
    const float gap = spacing().gap;
    const float onward = axis_ == 0 || isBottomAnchored() ? 1 : -1;

    if (work.keepPaddingType == EKeepPaddingType::END) {
        const float growth = content->size()[axis_] - work.tempLastContentRect.size()[axis_];
        Vec3 position = content->gameObject().localPosition();
        // Has to happen before windowStart reads the position. A window that started at 200 moves
        // to 260 when the content grew by 60, and so stays on the same entries.
        position[axis_] = -onward * (growth + contentRenderStartPos);
        content->gameObject().setLocalPosition(position);
    }
    contentRenderStartPos = std::max(windowStart(axis_), 0.0f);

    int first = 0;
    float offset = spacing().before;
    while (first < ItemCount() && offset + _itemModels[first]->size(axis_) < contentRenderStartPos) {
        offset += _itemModels[first++]->size(axis_) + gap;
    }
    for (int index = first; index < ItemCount(); ++index) {
        Vec2 position(0);
        position[axis_] = onward * offset;
        // Uses the item's size after its render, which the model may not have yet.
        offset += place(index, position).size(axis_) + gap;
        if (offset - contentRenderStartPos >= viewportSize[axis_]) break;
    }
    return first;
}

bool LinearScrollList::adoptSize(ScrollListItemModel& model, const ScrollListItem& item) const {
    return std::exchange(model.size(axis_), item.size(axis_)) != item.size(axis_);
}

}  // namespace game
