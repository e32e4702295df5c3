#include "engine/anim/clip_binding.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using Setter = std::function<void(float)>;

Handle<GameObject> findTarget(GameObject& root, const std::string& path) {
    if (path.empty()) return root;
    const Handle<GameObject> child = root.find(path);
    return child ? child : root.findDescendant(path);
}

// Empty without a target.
template <class T, class Set>
Setter setterOn(Handle<T> target, Set set) {
    if (!target) return nullptr;
    return [target, set](float value) {
        if (target) set(*target, value);
    };
}

template <class Vector>
Vector withAxis(Vector vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

Setter positionSetter(Handle<GameObject> object, int axis) {
    if (const auto rect = object->get<RectTransform>(); rect && axis < 2) {
        return setterOn(rect, [axis](RectTransform& r, float v) {
            r.setAnchoredPosition(withAxis(r.anchoredPosition(), axis, v));
        });
    }
    return setterOn(object,
                    [axis](GameObject& o, float v) { o.setLocalPosition(withAxis(o.localPosition(), axis, v)); });
}

Setter scaleSetter(Handle<GameObject> object, int axis) {
    return setterOn(object, [axis](GameObject& o, float v) { o.setLocalScale(withAxis(o.localScale(), axis, v)); });
}

Setter sizeSetter(const GameObject& object, int axis) {
    if (const auto rect = object.get<RectTransform>()) {
        return setterOn(rect, [axis](RectTransform& r, float v) { r.setSize(axis, v); });
    }
    return setterOn(object.get<SpriteRenderer>(),
                    [axis](SpriteRenderer& s, float v) { s.setSize(withAxis(s.size(), axis, v)); });
}

Setter colorSetter(const GameObject& object, float Color::*channel) {
    const auto set = [channel](auto& target, float v) { target.color.*channel = v; };
    if (const auto graphic = object.get<Graphic>()) return setterOn(graphic, set);
    if (const auto sprite = object.get<SpriteRenderer>()) return setterOn(sprite, set);
    if (const auto label = object.get<WorldLabel>()) return setterOn(label, set);
    return setterOn(object.get<SkeletonAnimation>(), set);
}

Setter alphaSetter(const GameObject& object) {
    if (const auto group = object.get<CanvasGroup>())
        return setterOn(group, [](CanvasGroup& g, float v) { g.alpha = v; });
    return colorSetter(object, &Color::a);
}

Setter fillSetter(const GameObject& object) {
    if (const auto image = object.get<Image>()) return setterOn(image, [](Image& i, float v) { i.setFillAmount(v); });
    return setterOn(object.get<SpriteRenderer>(), [](SpriteRenderer& s, float v) { s.progress = v; });
}

Setter setterFor(Handle<GameObject> object, ClipProperty property) {
    using enum ClipProperty;
    switch (property) {
        case X: return positionSetter(object, 0);
        case Y: return positionSetter(object, 1);
        case Z: return positionSetter(object, 2);
        case Rotation: return setterOn(object, [](GameObject& o, float v) { o.setLocalRotation(v); });
        case ScaleX: return scaleSetter(object, 0);
        case ScaleY: return scaleSetter(object, 1);
        case Red: return colorSetter(*object, &Color::r);
        case Green: return colorSetter(*object, &Color::g);
        case Blue: return colorSetter(*object, &Color::b);
        case Alpha: return alphaSetter(*object);
        case Active: return setterOn(object, [](GameObject& o, float v) { o.setActive(v != 0); });
        case Width: return sizeSetter(*object, 0);
        case Height: return sizeSetter(*object, 1);
        case Fill: return fillSetter(*object);
        case Flash: break;
    }
    return nullptr;
}

}  // namespace

ClipBinding::ClipBinding(ClipPtr clip, GameObject& root) : clip_(std::move(clip)), root_(root) {
    for (const ClipChannel& channel : clip_->channels) {
        const Handle<GameObject> target = findTarget(root, channel.path);
        if (Setter set = target ? setterFor(target, channel.property) : nullptr) {
            links_.push_back({&channel.curve, std::move(set)});
        } else {
            logError("clip \"{}\" on {}: nothing at \"{}\" takes {}", clip_->name, root.path(), channel.path,
                     enumName(channel.property));
        }
    }
}

void ClipBinding::apply(float time) const {
    for (const Link& link : links_) link.set(link.curve->evaluate(time));
}

void ClipBinding::send(const ClipEvent& event) const {
    if (!root_) return;
    const Handle<GameObject> target = findTarget(*root_, event.path);
    if (!target) fail("clip \"{}\" on {}: no object \"{}\"", clip_->name, root_->path(), event.path);
    if (!target->send(event.name, event.argument))
        fail("clip \"{}\": nothing on \"{}\" knows \"{}\"", clip_->name, target->name(), event.name);
}

}  // namespace engine
