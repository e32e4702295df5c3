/*
 * Copies a live tree in three passes: the objects with their flags, then the components and their
 * fields, then the transforms. The first pass records pairs of original and copy; the other two
 * walk that list, and references are translated through it. Field values come from the registered
 * field sources, which are asked in turn. The copy stays dormant until all passes are done, and is
 * destroyed if one of them throws.
 */
#include "engine/assets/object_copy.h"

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Shared by the whole program. A handle in it goes null when its source is gone, so users must
// test it.
struct FieldSources {
    std::vector<Handle<FieldSource>> all;
};

class ObjectCopier {
public:
    void copyTree(const GameObject& original, GameObject& copy) {
        // Recorded before the children are visited, which puts the root's pair at the front, where
        // the test in the loop expects it.
        objects_.emplace_back(&original, &copy);
        copy.setActive(original.activeSelf());
        copy.setTag(original.tag());
        copy.setLayer(original.layer());
        for (const Handle<GameObject>& child : original.children()) {
            // The copy may be growing inside the original.
            if (child == objects_.front().second) continue;
            const Handle<GameObject> childCopy = GameObject::createDormant(child->name(), copy);
            // Can be woken at once, because the dormant root above still holds the hooks back.
            childCopy->wake();
            copyTree(*child, *childCopy);
        }
    }

    void copyComponents() const {
        // All components are added before the first is filled, so a field that refers to another
        // part of the copy finds it complete.
        std::vector<std::pair<const Component*, Handle<Component>>> components;
        for (const auto& [original, copy] : objects_) {
            for (const auto& component : original->componentList()) {
                const auto add = global<ComponentRegistry>().find(component->className());
                if (!add) fail("cannot copy {}: {} is not registered", original->path(), component->className());
                components.emplace_back(component.get(), add(*copy));
            }
        }
        for (const auto& [original, copy] : components) {
            // Walks a copy of the list, since a template loaded while fields are filled would
            // register itself and change the original. The first source that knows the component
            // ends the search; if none does, the fields stay as the factory left them.
            for (const Handle<FieldSource>& source : std::vector(global<FieldSources>().all)) {
                if (source && source->fillCopy(*original, *copy, [this](GameObject* it) { return copyOf(it); })) break;
            }
            copy->setEnabled(original->enabled());
        }
    }

    // Runs last, so the present places of the originals win over anything that adding or filling a
    // component did to them.
    void copyPlaces() const {
        for (const auto& [original, copy] : objects_) {
            copy->setLocalPosition(original->localPosition());
            copy->setLocalEulerAngles(original->localEulerAngles());
            copy->setLocalScale(original->localScale());
            const RectTransform* from = RectTransform::of(*original);
            if (!from) continue;
            RectTransform& to = *RectTransform::of(*copy);
            to.setAnchors(from->anchorMin(), from->anchorMax());
            to.setPivot(from->pivot());
            to.setSizeDelta(from->sizeDelta());
            to.setAnchoredPosition(from->anchoredPosition());
        }
    }

private:
    // What lies outside the original stands for itself.
    GameObject* copyOf(GameObject* object) const {
        // A null reference is not in the list either, and so stays null.
        const auto found = std::ranges::find(objects_, object, &Pair::first);
        return found == objects_.end() ? object : found->second;
    }

    using Pair = std::pair<const GameObject*, GameObject*>;
    std::vector<Pair> objects_;  // parents before children
};

}  // namespace

FieldSource::FieldSource() {
    std::vector<Handle<FieldSource>>& sources = global<FieldSources>().all;
    // Dead entries are swept out whenever a new source registers, which keeps the list from
    // growing without end.
    std::erase_if(sources, [](const Handle<FieldSource>& source) { return !source; });
    sources.push_back(this);
}

Handle<GameObject> copyObject(const GameObject& original, Handle<GameObject> parent) {
    const Handle<GameObject> copy = GameObject::createDormant(original.name(), std::move(parent));
    try {
        ObjectCopier copier;
        copier.copyTree(original, *copy);
        copier.copyComponents();
        copier.copyPlaces();
    } catch (...) {
        copy->destroyNow();
        throw;
    }
    copy->wake();
    return copy;
}

}  // namespace engine
