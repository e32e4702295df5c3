/*
 * Gives each list object its RectTransform when attached and passes sizes by axis through it,
 * skipping writes that would change nothing.
 */
#include "ui/lists/scroll_list_item.h"

#include "engine/ui/rect_transform.h"

namespace game {

void ScrollListItem::onAttached() {
    rectTransform = gameObject().getOrAdd<RectTransform>();
}

float ScrollListItem::size(int axis) const {
    return rectTransform->size()[axis];
}

void ScrollListItem::setSize(int axis, float size) {
    if (size != this->size(axis)) rectTransform->setSize(axis, size);
}

}  // namespace game
