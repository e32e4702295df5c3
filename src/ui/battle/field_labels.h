// Short-lived numbers that stand in the battlefield, and return to their pool by themselves.
#pragma once

#include "core/prelude.h"
#include "engine/anim/tween.h"
#include "engine/base/decimal.h"

namespace engine {
class WorldLabel;
}

namespace game {

// The picture before a number; its value is that of the text's sprite tag.
enum class textImg { none, critical, atk, hp };

// What a merge has added.
class heroMergeObj : public Component {
public:
    void fields(Fields& f) override;
    void update() override;

    void init(int level, float attack, float hitPoints);

private:
    Handle<GameObject> superObj;  // marks the top grade
    Handle<WorldLabel> atk, hp;
    float showTime = 0.7f;
    float nowTime = 0;  // seconds left
};

// A number that rises. That of a critical hit pops up first.
class RiseObj : public Component {
public:
    void fields(Fields& f) override;

    void setPos(Vec3 start, Vec3 end, textImg image, Decimal number, Color color);

private:
    float scaleSize = 1.5f;
    float scaleTime = 0;
    float riseTime = 0;
    Handle<WorldLabel> text;
    Tween mySequence;
};

}  // namespace game
