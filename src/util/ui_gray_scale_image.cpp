/*
 * Shows an image in grey by swapping its material for one with the grey shader and back again.
 * Changes end in UpdateGrayscaleMaterial, which copies both fields into the caches, so update
 * swaps again only after a direct write.
 */
#include "util/ui_gray_scale_image.h"

#include "engine/scene/fields.h"

namespace game {

void UIGrayScaleImage::fields(Fields& f) {
    Image::fields(f);
    f("_grayscale", _grayscale);
    f("_amount", _amount);
}

void UIGrayScaleImage::setGrayscale(bool grey) {
    if (std::exchange(_grayscale, grey) != grey) UpdateGrayscaleMaterial();
}

void UIGrayScaleImage::setAmount(float amount) {
    _amount = amount;
    UpdateGrayscaleMaterial();
}

void UIGrayScaleImage::start() {
    Image::start();
    UpdateGrayscaleMaterial();
}

void UIGrayScaleImage::update() {
    if (_grayscale != _grayscaleCache || _amount != _amountCache) UpdateGrayscaleMaterial();
}

void UIGrayScaleImage::UpdateGrayscaleMaterial() {
    _grayscaleCache = _grayscale;
    _amountCache = _amount;
    if (!_grayscaleMaterial) _grayscaleMaterial = Material::make(Material::kGreyShader);

    const bool isGrey = material == _grayscaleMaterial;
    if (_grayscale) {
        // The isGrey test keeps a second call from saving the grey material as the original.
        if (!isGrey) _originMaterial = std::exchange(material, _grayscaleMaterial);
        material->setFloat("_EffectAmount", _amount);
    } else if (isGrey) {
        material = _originMaterial ? _originMaterial : Material::standard();
    }
}

}  // namespace game
