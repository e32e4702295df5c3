// Setters for UI elements that may be missing, in which case they do nothing.
#pragma once

#include <string>

#include "core/tweens/tween_functions.h"
#include "engine/base/format.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
}  // namespace engine

namespace game::Commonfun {

// `color1` if `iscolor`, else `color2`.
void SetColor(const Handle<Image>& image, bool iscolor, Color color1, Color color2);
void SetFillAmount(const Handle<Image>& image, float value);
void SetSlider(const Handle<Slider>& slider, float value);
// Sets its width.
void SetBar(const Handle<RectTransform>& bar, float value);

template <class T>
void SetLabel(const Handle<Label>& label, const T& obj) {
    SetLabel(label, toText(obj));
}
// Empty unless `isShow`.
void SetLabel(const Handle<Label>& label, const std::string& content, bool isShow);
// Greys the outline, for good: false doesn't bring it back.
void SetRichTextGray(const Handle<Label>& label, bool isGray);

// These two have no effect: sounds go through soundController, and grey pictures are UIGrayScaleImage.
inline void PlayAudio(int /*id*/) {}
inline void SetImageGray(const Handle<Image>& /*image*/, bool /*isGray*/) {}

}  // namespace game::Commonfun
