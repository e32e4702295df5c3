/*
 * Collects the objects whose layout is out of date and lays them out together. markLayoutDirty
 * climbs from a changed object to the topmost layout that depends on it and queues that one.
 * rebuildDirtyLayouts empties the queue and rebuilds the roots that no other queued root covers. A
 * rebuild walks the tree twice, and marks made meanwhile are dropped.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

struct LayoutQueue {
    std::vector<Handle<GameObject>> roots;
    // A layout covers all below its root, so what it changes on the way needs no mark.
    bool rebuilding = false;
    int rebuildCount = 0;
};

template <class T>
T* enabledComponent(const GameObject& object) {
    T* component = object.get<T>().get();
    return component && component->enabled() ? component : nullptr;
}

// Parents go before children, because a group sets the sizes its children then arrange their own
// content in. On one object the fitter goes first, so that the group works with the size just
// fitted.
void arrangeTree(const GameObject& object, int axis) {
    if (SizeFitter* fitter = enabledComponent<SizeFitter>(object)) fitter->arrange(axis);
    if (LayoutGroup* group = enabledComponent<LayoutGroup>(object)) group->arrange(axis);
    for (const GameObject* child : object.childList()) {
        if (child->activeSelf()) arrangeTree(*child, axis);
    }
}

void rebuild(const GameObject& root) {
    LayoutQueue& queue = global<LayoutQueue>();
    ++queue.rebuildCount;
    queue.rebuilding = true;
    contain("layout", [&] {
        // A height can depend on a width, as that of wrapped text does, so the whole tree gets its
        // widths first.
        arrangeTree(root, 0);
        arrangeTree(root, 1);
    });
    queue.rebuilding = false;
}

}  // namespace

void LayoutElement::fields(Fields& f) {
    f("min", min_);
    f("preferred", preferred_);
    f("flexible", flexible_);
    f("ignore", ignore_);
}

void LayoutElement::setPreferredWidth(float width) {
    // exchange returns the old value, so setting the same width again marks nothing.
    if (std::exchange(preferred_.x, width) != width) markLayoutDirty(gameObject());
}

void LayoutElement::setPreferredHeight(float height) {
    if (std::exchange(preferred_.y, height) != height) markLayoutDirty(gameObject());
}

void LayoutElement::setIgnoresLayout(bool ignore) {
    if (std::exchange(ignore_, ignore) != ignore) markLayoutDirty(gameObject());
}

void LayoutElement::onEnable() {
    markLayoutDirty(rectTransform().gameObject());
}

void LayoutElement::onDisable() {
    markLayoutDirty(gameObject());
}

// Each of the three wishes is decided on its own. If a group (priority 1) asks for min 50 and
// preferred 120, and a LayoutElement (priority 2) only for preferred 80, the result is 50 and 80.
// At equal priority the later component wins.
LayoutSize measure(const RectTransform& rect, int axis) {
    constexpr float LayoutSize::*kWishes[] = {&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible};
    LayoutSize size{0, 0, 0};
    int deciders[] = {-1, -1, -1};
    for (const auto& component : rect.gameObject().componentList()) {
        auto* source = dynamic_cast<LayoutSource*>(component.get());
        if (!source || !component->enabled()) continue;
        const LayoutSize wishes = source->layoutSize(axis);
        for (int i = 0; i < 3; ++i) {
            if (wishes.*kWishes[i] < 0 || source->layoutPriority() < deciders[i]) continue;
            size.*kWishes[i] = wishes.*kWishes[i];
            deciders[i] = source->layoutPriority();
        }
    }
    // Min 50 with preferred 30 gives a preferred size of 50.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void markLayoutDirty(const GameObject& object) {
    LayoutQueue& queue = global<LayoutQueue>();
    if (queue.rebuilding) return;

    GameObject* root = nullptr;
    if (const auto* controller = enabledComponent<LayoutController>(object)) root = &controller->gameObject();
    // The climb stops at the first parent without an enabled group, since nothing above that
    // arranges this branch.
    for (GameObject* above = object.parentPointer(); above && enabledComponent<LayoutGroup>(*above);
         above = above->parentPointer()) {
        root = above;
    }
    // What is inactive is marked when it is enabled.
    if (!root || !root->activeInHierarchy()) return;
    const Handle<GameObject> handle = root;
    if (std::ranges::find(queue.roots, handle) == queue.roots.end()) queue.roots.push_back(handle);
}

void rebuildLayoutNow(RectTransform& rect) {
    const Vec2 before = rect.size();
    rebuild(rect.gameObject());
    // The object's own size matters to the layout around it, which this rebuild did not touch.
    if (rect.size() != before) markLayoutDirty(rect.gameObject());
}

void rebuildDirtyLayouts() {
    // Taking the list out first leaves the queue free for marks that come in during the loop.
    const std::vector<Handle<GameObject>> roots = std::exchange(global<LayoutQueue>().roots, {});
    for (const Handle<GameObject>& root : roots) {
        if (!root || !root->activeInHierarchy()) continue;
        const auto covers = [&](const Handle<GameObject>& other) {
            return other && other != root && root->isChildOf(*other);
        };
        // A covering root reaches this one on its way down, so a second rebuild would be wasted.
        if (std::ranges::none_of(roots, covers)) rebuild(*root);
    }
}

int layoutRebuildCount() {
    return global<LayoutQueue>().rebuildCount;
}

}  // namespace engine
