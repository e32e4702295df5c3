// Two bars that stand in the world.
#pragma once

#include "core/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// An enemy's hit points, as the filled share of one sprite.
class EnemyHpProgress : public Component {
public:
    void fields(Fields& f) override;
    void SetHpProgress(float progress);

private:
    Handle<SpriteRenderer> _spriteRenderer;
};

// Its fill is the x scale of a child. It shows only while it is neither empty nor full.
class ProgressBar : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;
    void update() override;

    // The range gives only the bar's length: `MinValue` is not taken off the value.
    void SetValue(float value);
    float GetPercent() const { return ProgressExcutator->localScale().x / MaxScale; }

    float MaxScale = 1.5f;
    Handle<GameObject> ProgressExcutator;  // the fill
    Handle<SpriteRenderer> SrBackGround;
    Handle<SpriteRenderer> SrProgress;
    float MinValue = 0;
    float MaxValue = 1;
    bool StartVisibleFalse = true;

private:
    void setShown(bool shown);
};

}  // namespace game
