// A named thing in a scene: a place in the tree, a transform and a list of components. The world owns it; everyone
// else holds a `Handle<GameObject>`. An inactive object is alive and keeps its state.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/cache.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Scene;

class alignas(kCacheLine) GameObject final : public Trackable {
public:
    // Without a parent it is a root of the active scene.
    static Handle<GameObject> create(std::string name, Handle<GameObject> parent = nullptr);
    // For building from a template: the object and all below it count as inactive, and run no hook, until `wake`.
    static Handle<GameObject> createDormant(std::string name, Handle<GameObject> parent = nullptr);
    // All of the objects become active before any of their hooks runs.
    static void wake(std::span<const Handle<GameObject>> objects);
    void wake();

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // -- Identity

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The names from the root down, joined by "/".
    std::string path() const;
    // Positive, and never used twice in a run.
    int instanceId() const { return instanceId_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer);

    // -- Life

    bool activeSelf() const { return activeSelf_; }
    // Active with all its ancestors: "visible".
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Destroys it with all below it at the end of the frame, or at once. Memory is freed at the end of the frame.
    void destroy();
    void destroyNow();
    // Takes its root out of its scene, so that it survives scene changes.
    void keepAcrossScenes();
    Scene& scene() const;

    // -- Tree (hierarchy.cpp). Sibling order is the order of drawing and of searches.

    Handle<GameObject> parent() const { return parent_; }
    GameObject* parentPointer() const { return parent_; }
    // It becomes the last child; with no parent, a root of its scene. By default it keeps its local transform.
    void setParent(Handle<GameObject> parent, bool keepWorldTransform = false);
    // Whether the last change of parent kept the world transform.
    bool reparentedInPlace() const { return reparentedInPlace_; }
    // True also for the object itself.
    bool isChildOf(const GameObject& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Handle<GameObject> child(int index) const;
    // A snapshot, safe to walk while children come and go.
    std::vector<Handle<GameObject>> children() const;
    // The live list, for walks that change nothing.
    const std::vector<GameObject*>& childList() const { return children_; }

    int siblingIndex() const;
    // An index out of range means the nearest end.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(INT32_MAX); }

    // A child by name, or a deeper one by a path such as "Panel/Title"; active or not. Empty when there is none.
    Handle<GameObject> find(std::string_view path) const;
    // The first object of that name at any depth.
    Handle<GameObject> findDescendant(std::string_view name) const;

    // -- Components. T may be a base class or an interface; look-ups give an empty handle when there is none.

    template <std::derived_from<Component> T>
    Handle<T> add() {
        auto component = std::make_unique<T>();
        const Handle<T> handle = component.get();
        // A hook that T doesn't override is still a member of Component, and needn't be called every frame.
        constexpr bool keepsUpdate = requires {
            { &T::update } -> std::same_as<void (Component::*)()>;
        };
        constexpr bool keepsLateUpdate = requires {
            { &T::lateUpdate } -> std::same_as<void (Component::*)()>;
        };
        attach(std::move(component), typeName<T>(), !keepsUpdate, !keepsLateUpdate);
        return handle;
    }

    template <class T>
    Handle<T> get() const {
        for (const auto& component : components_) {
            if (Handle<T> found = as<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    Handle<T> getOrAdd() {
        const Handle<T> found = get<T>();
        return found ? found : add<T>();
    }

    template <class T>
    std::vector<Handle<T>> getAll() const {
        std::vector<Handle<T>> found;
        collect(found);
        return found;
    }

    // On this object or below it, depth first. Inactive children are left out unless asked for.
    template <class T>
    Handle<T> getInChildren(bool includeInactive = false) const {
        if (Handle<T> found = get<T>()) return found;
        for (const GameObject* child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (Handle<T> found = child->getInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> getAllInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        collectBelow(found, includeInactive);
        return found;
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    Handle<T> getInParent() const {
        if (Handle<T> found = get<T>()) return found;
        return parent_ ? parent_->getInParent<T>() : nullptr;
    }

    // The T of the child at `path`.
    template <class T>
    Handle<T> find(std::string_view path) const {
        const Handle<GameObject> found = find(path);
        return found ? found->get<T>() : nullptr;
    }

    // The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Component>>& componentList() const { return components_; }

    // Offers a call by name to every component (see Component::receive). Returns whether one knew it.
    bool send(std::string_view message, const std::string& argument = {});

    // -- Transform (transform.cpp). Rotations are in degrees; "rotation" alone is the one about z.

    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& position);
    // The two-dimensional setters keep z.
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3(position, localPosition_.z)); }
    Vec3 position() const { return parent_ ? Vec3(worldMatrix()[3]) : localPosition_; }
    void setPosition(const Vec3& position);
    void setPosition(Vec2 to) { setPosition(Vec3(to, position().z)); }
    // Moves it along its own axes, whatever its scale.
    void translate(const Vec3& offset);

    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }
    // The product of the scales from the root down.
    Vec3 worldScale() const;

    // Applied about z, then x, then y. The angles are kept as they were set.
    const Vec3& localEulerAngles() const { return localEulerAngles_; }
    void setLocalEulerAngles(const Vec3& angles);
    // The sum of the angles from the root down, which is exact while they all turn about one axis.
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& angles);
    float localRotation() const { return localEulerAngles_.z; }
    void setLocalRotation(float degrees) { setLocalEulerAngles({localEulerAngles_.x, localEulerAngles_.y, degrees}); }
    float rotation() const { return eulerAngles().z; }
    void setRotation(float degrees) { setLocalRotation(degrees - (parent_ ? parent_->rotation() : 0)); }

    // Its own x and y axes in the world, of length 1.
    Vec3 right() const { return transformDirection({1, 0, 0}); }
    Vec3 up() const { return transformDirection({0, 1, 0}); }
    Vec3 transformDirection(const Vec3& direction) const;
    Vec3 transformPoint(const Vec3& local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
    // An axis that is scaled to nothing gives 0.
    Vec3 inverseTransformPoint(const Vec3& world) const;

    const Mat4& worldMatrix() const {
        if (moved()) computeWorldMatrix();
        return worldMatrix_;
    }
    // For a loop that will read the world matrices of many objects: starts bringing this one's in.
    void prefetchWorldMatrix() const { prefetch(&worldMatrix_); }
    // The lines that moving it reads: its local place, its world matrix and its children.
    void prefetchPlace() const {
        prefetch(this);
        prefetch(&worldMatrix_);
        prefetch(&children_);
    }
    // Differs from an earlier reading whenever the world matrix may have changed since.
    std::uint32_t transformVersion() const {
        if (moved()) computeWorldMatrix();
        return transformVersion_;
    }

    // While it has watchers, the object enters `World::takeMovedObjects` when it moves after a reading of its matrix.
    void changeMoveWatchers(int by) { moveWatchers_ += by; }

private:
    friend class Component;
    friend class World;
    using ComponentList = std::vector<Component*>;

    GameObject(std::string name, int instanceId);

    template <class T>
    static Handle<T> as(Component& component) {
        return Handle<T>(dynamic_cast<T*>(&component), component.life());
    }
    template <class T>
    void collect(std::vector<Handle<T>>& found) const {
        for (const auto& component : components_) {
            if (Handle<T> match = as<T>(*component)) found.push_back(std::move(match));
        }
    }
    template <class T>
    void collectBelow(std::vector<Handle<T>>& found, bool includeInactive) const {
        collect(found);
        for (const GameObject* child : children_) {
            if (includeInactive || child->activeSelf_) child->collectBelow(found, includeInactive);
        }
    }

    void attach(std::unique_ptr<Component> component, std::string_view className, bool hasUpdate, bool hasLateUpdate);
    void remove(Component& component);
    ComponentList componentSnapshot() const;
    void notify(void (Component::*hook)(), const char* hookName);

    void refreshActivity();
    void spreadActivity(ComponentList& affected);
    static void runDueHooks(const ComponentList& affected);
    void runLastHooks();
    void bury();

    std::vector<GameObject*>& siblings() const;
    void link(GameObject* parent, Scene& scene);
    void unlink();

    // A world matrix is affine, so its last element is exactly 1. Any other value there means that the object has
    // moved since the matrix was worked out: reading an object's matrix then touches no other line of it.
    static constexpr float kWorked = 1;
    static constexpr float kStale = 0;
    bool moved() const { return worldMatrix_[3][3] != kWorked; }
    void markMoved();
    void computeWorldMatrix() const;

    // What a frame reads of every object that moves or is drawn comes first: one cache line holds the tree link, the
    // flags and the local transform, the next the world matrix alone, which is all that drawing reads.
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = true;
    bool destroying_ = false;
    bool reparentedInPlace_ = false;
    mutable std::uint32_t transformVersion_ = 0;
    Vec3 localPosition_{0};
    Vec3 localScale_{1};
    Vec3 localEulerAngles_{0};
    alignas(kCacheLine) mutable Mat4 worldMatrix_{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0),
                                                  Vec4(0, 0, 0, kStale)};
    std::vector<GameObject*> children_;
    int moveWatchers_ = 0;
    int layer_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // of a root
    std::size_t worldSlot_ = 0;
    int instanceId_;
    std::string name_;
    std::string tag_;
};

}  // namespace engine
