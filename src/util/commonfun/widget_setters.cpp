/*
 * Passes values on to UI elements after checking that the handle is set, so callers can leave out
 * elements that a layout lacks. Each call touches one property.
 */
#include "util/commonfun/widget_setters.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game::Commonfun {

void SetColor(const Handle<Image>& image, bool iscolor, Color color1, Color color2) {
    if (image) image->color = iscolor ? color1 : color2;
}

void SetFillAmount(const Handle<Image>& image, float value) {
    if (image) image->setFillAmount(value);
}

void SetSlider(const Handle<Slider>& slider, float value) {
    if (slider) slider->setValue(value);
}

void SetBar(const Handle<RectTransform>& bar, float value) {
    // The height is read back and kept.
    if (bar) bar->setSizeDelta({value, bar->sizeDelta().y});
}

void SetLabel(const Handle<Label>& label, const std::string& content, bool isShow) {
    // Hides by emptying the text; the label's object stays active.
    SetLabel(label, isShow ? content : std::string());
}

void SetRichTextGray(const Handle<Label>& label, bool isGray) {
    if (label && isGray) label->setOutlineColor(kGrey);
}

}  // namespace game::Commonfun
