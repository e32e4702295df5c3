// The shapes that queries find and that raise trigger contacts. A collider follows its object's position, rotation
// and scale, is on its object's layer, and exists while it is enabled on an active object. Nothing is ever pushed.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// A circle or a turned box, in world units.
struct Shape2D {
    Vec2 center{0};
    float radius = 0;
    Vec2 halfSize{0};
    float degrees = 0;
    bool isBox = false;

    static Shape2D circle(Vec2 center, float radius) { return {center, radius}; }
    static Shape2D box(Vec2 center, Vec2 size, float degrees) {
        return {center, 0, glm::abs(size) / 2.0f, degrees, true};
    }
    Rect bounds() const;
};

class Collider2D : public Component {
public:
    // Two overlapping colliders make a contact when at least one is a trigger whose `contactMask` has the other's
    // layer. Every component on both objects then hears of it.
    bool isTrigger = false;
    std::uint32_t contactMask = ~0u;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    virtual Shape2D worldShape() const = 0;
    Rect bounds() const { return worldShape().bounds(); }

    // Fields: isTrigger, offset, contactLayers (a list of layer names).
    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

protected:
    void reshape();
    Vec2 worldCenter() const;

private:
    Vec2 offset_{0};
};

// Its radius grows with the larger of its object's two scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    Shape2D worldShape() const override;
    void fields(Fields& f) override;

private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    Shape2D worldShape() const override;
    void fields(Fields& f) override;

private:
    Vec2 size_{1};
};

}  // namespace engine
