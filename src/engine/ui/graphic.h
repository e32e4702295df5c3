// Anything that a canvas paints and a pointer can hit.
#pragma once

#include "engine/ui/layout_element.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class DrawList;
struct Paint;

class Graphic : public UiComponent, public LayoutSource {
public:
    // color, material, raycast, hitMargins. A subclass's table begins by calling this.
    void fields(Fields& f) override;

    // The list's transform is already this object's. `paint` has the colour, the material and the groups' alpha.
    virtual void draw(DrawList& list, const Paint& paint) = 0;
    // Whether a point in the object's own space is on the graphic.
    virtual bool hits(Vec2 local) const { return hitMargins.inside(rectTransform().rect()).contains(local); }

    void setAlpha(float alpha) { color.a = alpha; }
    void setGrey(bool grey) { material = grey ? Material::grey() : nullptr; }

    Color color;
    // Null paints plainly.
    MaterialPtr material;
    // Off unless asked for, so that decoration never swallows a tap. Controls switch on that of their own object.
    bool raycastTarget = false;
    // Negative margins make a small thing easier to hit.
    Insets hitMargins;

    void onEnable() override;
    void onDisable() override;
};

// Paints nothing and takes pointers: a touch area, or a shield over what lies behind.
class HitArea : public Graphic {
public:
    HitArea() { raycastTarget = true; }
    void draw(DrawList&, const Paint&) override {}
};

// Shows the particle system of its object in its place among the graphics, and clipped like them.
class UiParticles : public Graphic {
public:
    void awake() override;
    void draw(DrawList& list, const Paint& paint) override;
};

// A copy of its object's graphic in one colour, painted behind it.
class Shadow : public Component {
public:
    void fields(Fields& f) override;

    Color effectColor{0, 0, 0, 0.5f};
    Vec2 distance{0, -4};
};

}  // namespace engine
