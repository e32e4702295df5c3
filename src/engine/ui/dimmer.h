// An image that darkens its rectangle but for one hole, which its material's parameters describe in the units of the
// root canvas, measured from its middle:
//   "_MaskType"   0 for a circle, 1 for a rectangle
//   "_Center"     x and y
//   "_SilderZ"    the circle's radius, or the rectangle's width
//   "_SilderW"    the rectangle's height
// The hole is only for the eye: pointers hit all of the dimmer.
#pragma once

#include "engine/ui/image.h"

namespace engine {

class Dimmer : public Image {
public:
    Dimmer();

    void draw(DrawList& list, const Paint& paint) override;

    void cutCircle(Vec2 center, float radius);
    void cutRectangle(Vec2 center, Vec2 size);
};

}  // namespace engine
