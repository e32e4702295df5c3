// An image that can show itself in grey, for what is locked or out of reach.
#pragma once

#include "core/prelude.h"
#include "engine/ui/image.h"

namespace game {

class UIGrayScaleImage : public Image {
public:
    bool Grayscale() const { return _grayscale; }
    void setGrayscale(bool grey);
    // How much of the colour is drained, from 0 to 1.
    float Amount() const { return _amount; }
    void setAmount(float amount);

    void fields(Fields& f) override;
    void start() override;
    // Catches up with changes made to the two fields directly.
    void update() override;

    bool _grayscale = false;
    float _amount = 1;

private:
    void UpdateGrayscaleMaterial();

    MaterialPtr _grayscaleMaterial;
    MaterialPtr _originMaterial;
    bool _grayscaleCache = false;
    float _amountCache = 1;
};

}  // namespace game
