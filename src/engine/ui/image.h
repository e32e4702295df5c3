// A picture in a rectangle, or a plain colour if it has none. A picture with a border is nine-sliced.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    // How `fillAmount` shows. `Left` uncovers the picture from the left, and so on; `Radial` sweeps clockwise from the
    // top; `Bar` draws the whole picture shorter, so that a sliced bar keeps its round end.
    enum class Fill { None, Left, Right, Bottom, Top, Radial, Bar };

    // sprite, fill, amount, keepAspect, cover, nativeSize, borderScale, flipX, flipY
    void fields(Fields& f) override;
    void draw(DrawList& list, const Paint& paint) override;
    LayoutSize layoutSize(int axis) override;

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite);

    float fillAmount() const { return fillAmount_; }
    // Held to 0..1.
    void setFillAmount(float amount);

    // Gives the rectangle the picture's own size, and ends any stretching. Does nothing without a picture.
    void setNativeSize();

    Fill fill = Fill::None;
    // The picture keeps its shape: it fits inside the rectangle, or with `cover` fills it and is cropped.
    bool keepAspect = false;
    bool cover = false;
    float borderScale = 1;
    bool flipX = false;
    bool flipY = false;

private:
    Rect pictureRect() const;
    void drawPicture(DrawList& list, const Rect& rect, const Paint& paint) const;
    void drawRadial(DrawList& list, const Rect& rect, const Paint& paint) const;

    SpritePtr sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
