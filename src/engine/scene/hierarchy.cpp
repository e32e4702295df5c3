// An object's place in the tree.
#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

std::string GameObject::path() const {
    return parent_ ? parent_->path() + '/' + name_ : name_;
}

Scene& GameObject::scene() const {
    if (!alive()) fail("{} has been destroyed, and is in no scene", name_);
    return parent_ ? parent_->scene() : *scene_;
}

void GameObject::keepAcrossScenes() {
    if (parent_) return parent_->keepAcrossScenes();
    world().moveToScene(*this, world().persistentScene());
}

std::vector<GameObject*>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : scene().roots_;
}

void GameObject::link(GameObject* parent, Scene& scene) {
    parent_ = parent;
    // Only a root holds its scene. Both links must be set before siblings(), which picks the list
    // by them.
    scene_ = parent ? nullptr : &scene;
    siblings().push_back(this);
    markMoved();
    if (parent) parent->notify(&Component::onChildrenChanged, "onChildrenChanged");
}

void GameObject::unlink() {
    // An object is among its siblings once; under a crowded parent, those that come and go came mostly of late.
    auto& list = siblings();
    const auto found = std::find(list.rbegin(), list.rend(), this);
    // A reverse iterator's base() lies one past its element, hence the extra step: for the last of
    // 3, found.base() is index 3 and the next one's is 2.
    if (found != list.rend()) list.erase(std::next(found).base());
    if (parent_) parent_->notify(&Component::onChildrenChanged, "onChildrenChanged");
}

void GameObject::setParent(Handle<GameObject> parent, bool keepWorldTransform) {
    if (parent.life().ended()) fail("can't move {} under an object that has been destroyed", path());
    // isChildOf counts the object itself, so this also refuses an object as its own parent. A loop
    // in the tree would make path() and the other climbs endless.
    if (parent && parent->isChildOf(*this)) fail("can't move {} under its own {}", path(), parent->name_);
    // An object that is being destroyed can't be rescued by its own hooks.
    if (destroying_ || parent.get() == parent_) return;

    const Vec3 oldPosition = position();
    const Vec3 oldAngles = eulerAngles();
    const Vec3 oldScale = worldScale();
    Scene& oldScene = scene();
    unlink();
    link(parent.get(), oldScene);
    if (keepWorldTransform) {
        setPosition(oldPosition);
        setEulerAngles(oldAngles);
        const Vec3 inherited = parent_ ? parent_->worldScale() : Vec3(1);
        // Local scale is world scale over the inherited one: 6 under a parent of 2 becomes 3. When
        // the inherited x or y is 0 there is no answer, and the local scale stays as it was; a z
        // of 0 is taken as 1.
        if (inherited.x != 0 && inherited.y != 0) {
            setLocalScale(oldScale / Vec3(inherited.x, inherited.y, inherited.z != 0 ? inherited.z : 1));
        }
    }
    reparentedInPlace_ = keepWorldTransform;
    notify(&Component::onParentChanged, "onParentChanged");
    // Going under an inactive parent turns the subtree off, after onParentChanged has run.
    refreshActivity();
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isChildOf(ancestor));
}

Handle<GameObject> GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) fail("{} has no child {}", path(), index);
    return children_[index];
}

std::vector<Handle<GameObject>> GameObject::children() const {
    return {children_.begin(), children_.end()};
}

int GameObject::siblingIndex() const {
    const auto& list = siblings();
    return static_cast<int>(std::ranges::find(list, this) - list.begin());
}

void GameObject::setSiblingIndex(int index) {
    if (!alive()) return;
    auto& list = siblings();
    // The list still holds this object, so the last index is the size less one. With A, B, C,
    // moving A to 9 gives 2; erasing it leaves B, C, and inserting at 2 puts it at the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (list[index] == this) return;
    std::erase(list, this);
    list.insert(list.begin() + index, this);
    if (parent_) parent_->notify(&Component::onChildrenChanged, "onChildrenChanged");
}

Handle<GameObject> GameObject::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (GameObject* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search goes on to the next child of the same name: for "A/B" a second A is
        // tried when the first has no B.
        if (Handle<GameObject> found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Handle<GameObject> GameObject::findDescendant(std::string_view name) const {
    for (GameObject* child : children_) {
        // A match deep under the first child comes before the second child itself.
        if (child->name_ == name) return child;
        if (Handle<GameObject> found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

}  // namespace engine
