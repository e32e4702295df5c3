// Tweens of the UI's values. The component is the owner, so `killTweens` takes it, not its object.
#pragma once

#include "engine/anim/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

Tween tweenAnchoredPosition(Handle<RectTransform> rect, Vec2 to, float seconds);
Tween tweenAnchoredX(Handle<RectTransform> rect, float to, float seconds);
Tween tweenAnchoredY(Handle<RectTransform> rect, float to, float seconds);
Tween tweenSizeDelta(Handle<RectTransform> rect, Vec2 to, float seconds);
Tween tweenColor(Handle<Graphic> graphic, Color to, float seconds);
Tween tweenFade(Handle<Graphic> graphic, float alpha, float seconds);
Tween tweenFade(Handle<CanvasGroup> group, float alpha, float seconds);
Tween tweenFillAmount(Handle<Image> image, float to, float seconds);
Tween tweenSlider(Handle<Slider> slider, float to, float seconds);

}  // namespace engine
