/*
 * Ties a clip's channels to the objects and components they drive. The constructor looks up each
 * target once and links its curve to a setter, so that `apply` need only evaluate and set, with no
 * search by path. Which component a setter writes to is settled then too, by what the object has
 * at that time. Events go another way: `send` searches for the target when the event comes.
 */
#include "engine/anim/clip_binding.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/base/cache.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using Setter = ClipBinding::Setter;

// An empty path is the root itself. A path that `find` can't follow from the root gets a second
// try with `findDescendant`.
Handle<GameObject> findTarget(GameObject& root, const std::string& path) {
    if (path.empty()) return root;
    const Handle<GameObject> child = root.find(path);
    return child ? child : root.findDescendant(path);
}

// Empty without a target. `set` is a function without captures, given what it sets, `which` and the value.
template <auto set, class T>
Setter setterOn(const Handle<T>& target, int which = 0) {
    if (!target) return {};
    // `set` is a template argument, so this lambda captures nothing; what differs from setter to
    // setter, the target and `which`, is stored beside it.
    return {[](void* object, int w, float value) { set(*static_cast<T*>(object), w, value); }, target.get(),
            target.life(), which};
}

template <class Vector>
Vector withAxis(Vector vector, int axis, float value) {
    // Changes a copy: (3, 5) with axis 0 and value 7 gives (7, 5). As the setters pass in the
    // present value, channels for x and y don't undo each other.
    vector[axis] = value;
    return vector;
}

float& channel(Color& color, int which) {
    switch (which) {
        case 0: return color.r;
        case 1: return color.g;
        case 2: return color.b;
        default: return color.a;
    }
}

Setter positionSetter(Handle<GameObject> object, int axis) {
    // With a `RectTransform`, x and y go to the anchored position; z still goes to the local
    // position.
    if (const auto rect = object->get<RectTransform>(); rect && axis < 2) {
        return setterOn<[](RectTransform& r, int a, float v) {
            r.setAnchoredPosition(withAxis(r.anchoredPosition(), a, v));
        }>(rect, axis);
    }
    return setterOn<[](GameObject& o, int a, float v) { o.setLocalPosition(withAxis(o.localPosition(), a, v)); }>(
        object, axis);
}

Setter scaleSetter(Handle<GameObject> object, int axis) {
    return setterOn<[](GameObject& o, int a, float v) { o.setLocalScale(withAxis(o.localScale(), a, v)); }>(object,
                                                                                                            axis);
}

Setter sizeSetter(const GameObject& object, int axis) {
    // The rect goes before the sprite; with neither, the setter is empty.
    if (const auto rect = object.get<RectTransform>()) {
        return setterOn<[](RectTransform& r, int a, float v) { r.setSize(a, v); }>(rect, axis);
    }
    return setterOn<[](SpriteRenderer& s, int a, float v) { s.setSize(withAxis(s.size(), a, v)); }>(
        object.get<SpriteRenderer>(), axis);
}

// `which` is 0 to 3 for red, green, blue and alpha.
Setter colorSetter(const GameObject& object, int which) {
    constexpr auto set = [](auto& target, int w, float v) { channel(target.color, w) = v; };
    // The first component found takes the color, and others on the object keep theirs. With none
    // of the four, the last handle is empty and so is the setter.
    if (const auto graphic = object.get<Graphic>()) return setterOn<set>(graphic, which);
    if (const auto sprite = object.get<SpriteRenderer>()) return setterOn<set>(sprite, which);
    if (const auto label = object.get<WorldLabel>()) return setterOn<set>(label, which);
    return setterOn<set>(object.get<SkeletonAnimation>(), which);
}

Setter alphaSetter(const GameObject& object) {
    // A group goes before the object's own color, whose alpha is then left alone.
    if (const auto group = object.get<CanvasGroup>())
        return setterOn<[](CanvasGroup& g, int, float v) { g.alpha = v; }>(group);
    return colorSetter(object, 3);
}

Setter fillSetter(const GameObject& object) {
    if (const auto image = object.get<Image>())
        return setterOn<[](Image& i, int, float v) { i.setFillAmount(v); }>(image);
    return setterOn<[](SpriteRenderer& s, int, float v) { s.progress = v; }>(object.get<SpriteRenderer>());
}

Setter setterFor(Handle<GameObject> object, ClipProperty property) {
    using enum ClipProperty;
    switch (property) {
        case X: return positionSetter(object, 0);
        case Y: return positionSetter(object, 1);
        case Z: return positionSetter(object, 2);
        case Rotation: return setterOn<[](GameObject& o, int, float v) { o.setLocalRotation(v); }>(object);
        case ScaleX: return scaleSetter(object, 0);
        case ScaleY: return scaleSetter(object, 1);
        case Red: return colorSetter(*object, 0);
        case Green: return colorSetter(*object, 1);
        case Blue: return colorSetter(*object, 2);
        case Alpha: return alphaSetter(*object);
        case Active: return setterOn<[](GameObject& o, int, float v) { o.setActive(v != 0); }>(object);
        case Width: return sizeSetter(*object, 0);
        case Height: return sizeSetter(*object, 1);
        case Fill: return fillSetter(*object);
        // No component here takes a flash, so it gives the empty setter that the constructor
        // reports.
        case Flash: break;
    }
    return {};
}

}  // namespace

ClipBinding::ClipBinding(ClipPtr clip, GameObject& root) : clip_(std::move(clip)), root_(root) {
    for (const ClipChannel& channel : clip_->channels) {
        const Handle<GameObject> target = findTarget(root, channel.path);
        // A channel that finds no taker is logged and dropped, and the rest of the clip still
        // plays.
        if (Setter set = target ? setterFor(target, channel.property) : Setter()) {
            // The link points into the clip's own channel list. `clip_` keeps that alive, but the
            // list mustn't change while the binding is in use.
            links_.push_back({&channel.curve, std::move(set)});
        } else {
            logError("clip \"{}\" on {}: nothing at \"{}\" takes {}", clip_->name, root.path(), channel.path,
                     enumName(channel.property));
        }
    }
}

void ClipBinding::apply(float time) const {
    // The targets lie apart in memory: ask for all of them before the first is set.
    for (const Link& link : links_) prefetch(link.set.target);
    // Keeping the order of the channels is what lets the later of two for the same property hold.
    for (const Link& link : links_) link.set(link.curve->evaluate(time));
}

void ClipBinding::send(const ClipEvent& event) const {
    // With the root gone the event is dropped without an error.
    if (!root_) return;
    const Handle<GameObject> target = findTarget(*root_, event.path);
    // Unlike a channel without a target, which is just logged, an event that reaches nothing
    // fails.
    if (!target) fail("clip \"{}\" on {}: no object \"{}\"", clip_->name, root_->path(), event.path);
    if (!target->send(event.name, event.argument))
        fail("clip \"{}\": nothing on \"{}\" knows \"{}\"", clip_->name, target->name(), event.name);
}

}  // namespace engine
