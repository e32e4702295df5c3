/*
 * Hands a tween's current number to a widget as a fill amount, a text, a scroll position or a
 * size. The single-number tweens pass it to `m_target`, while `AniSize` uses it as progress
 * between two stored sizes.
 */
#include "core/tweens/widget_tweens.h"

#include "core/tweens/tween_functions.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

namespace game {
using namespace Commonfun;

void AniImageFill::refreshFill(float dur) {
    unschedule();
    // Only the duration and the callback are given, so every other timing option falls back to its
    // default instead of carrying over from the earlier run.
    playValues({.dur = dur, .callBack = m_callBack}, 1, 0);
}

void AniImageFill::MyUpdata(float amount) {
    m_target->setFillAmount(amount);
}

void AniRollInt::MyUpdata(float value) {
    SetRichText(m_target, Num2String(toInt(value)));
}

void AniRollFloat::MyUpdata(float value) {
    SetLabel(m_target, Float2String(value));
}

void AniScrollRectHor::MyUpdata(float position) {
    m_target->setHorizontalNormalizedPosition(position);
}

void AniScrollRectVer::MyUpdata(float position) {
    m_target->setVerticalNormalizedPosition(position);
}

void AniSize::Create(const Handle<GameObject>& go, float startX, float startY, float endX, float endY,
                     const AniTiming& timing) {
    go->add<AniSize>()->OnPlay({startX, startY}, {endX, endY}, timing);
}

void AniSize::OnPlay(Vec2 start, Vec2 end, const AniTiming& timing) {
    m_start = start;
    m_end = end;
    playValues(timing);
}

void AniSize::MyUpdata(float value) {
    // The rectangle is looked up at each step, so the object must have a `RectTransform` for as
    // long as the tween runs. The blend is not clamped, and a curve above 1 overshoots the end
    // size.
    gameObject().get<RectTransform>()->setSizeDelta(Vector2Lerp(m_start, m_end, value));
}

}  // namespace game
