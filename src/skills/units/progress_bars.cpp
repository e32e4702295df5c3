/*
 * Drives two bars. EnemyHpProgress hands its share to a sprite, while ProgressBar keeps its value
 * only as the fill's x scale, which update reads back to decide whether the bar shows.
 */
#include "skills/units/progress_bars.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "util/engine_extend.h"

namespace game {

void EnemyHpProgress::fields(Fields& f) {
    f("_spriteRenderer", _spriteRenderer);
}

void EnemyHpProgress::SetHpProgress(float progress) {
    if (_spriteRenderer) _spriteRenderer->progress = progress;
}

void ProgressBar::fields(Fields& f) {
    f("MaxScale", MaxScale);
    f("ProgressExcutator", ProgressExcutator);
    f("SrBackGround", SrBackGround);
    f("SrProgress", SrProgress);
    f("MinValue", MinValue);
    f("MaxValue", MaxValue);
    f("StartVisibleFalse", StartVisibleFalse);
}

void ProgressBar::awake() {
    if (StartVisibleFalse) setShown(false);
}

void ProgressBar::update() {
    setShown(GetPercent() > 0 && GetPercent() < 1);
}

void ProgressBar::SetValue(float value) {
    const float range = MaxValue - MinValue;
    // With MaxScale 1.5 and a range of 0 to 200, a value of 50 gives scale 0.375, which GetPercent
    // reads as 0.25. An empty range gives 0, so the bar hides.
    EngineExtend::SetScaleX(ProgressExcutator, range == 0 ? 0 : value / range * MaxScale);
}

void ProgressBar::setShown(bool shown) {
    SrBackGround->setEnabled(shown);
    SrProgress->setEnabled(shown);
}

}  // namespace game
