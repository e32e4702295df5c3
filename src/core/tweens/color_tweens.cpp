/*
 * Turns a running tween's number into a colour or an alpha on its target. The alpha tweens write
 * the number they are given directly, while the two colour tweens store both end colours and blend
 * between them. Target and end colours have to be in place before `playValues` starts the run, so
 * each `Create` adds the component, has it filled and then lets it play.
 */
#include "core/tweens/color_tweens.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {

void AniAlphaCanvasGroup::MyUpdata(float alpha) {
    m_target->alpha = alpha;
}

void AniAlphaImage::MyUpdata(float alpha) {
    m_target->color = kWhite.withAlpha(alpha);
}

void AniAlphaSprite::MyUpdata(float alpha) {
    m_target->color = kWhite.withAlpha(alpha);
}

void AniAlphaSkeleton::MyUpdata(float alpha) {
    m_target->color.a = alpha;
}

void AniColor::Create(const Handle<Graphic>& graphic, Color color1, Color color2, const AniTiming& timing) {
    const Handle<AniColor> tween = graphic->gameObject().add<AniColor>();
    // Each overload sets one of the two handles. The other stays empty, and `MyUpdata` skips it.
    tween->m_Graphic = graphic;
    tween->SetData(color1, color2, timing);
    tween->OnPlay();
}

void AniColor::Create(const Handle<SpriteRenderer>& light, Color color1, Color color2, const AniTiming& timing) {
    const Handle<AniColor> tween = light->gameObject().add<AniColor>();
    tween->m_Light = light;
    tween->SetData(color1, color2, timing);
    tween->OnPlay();
}

void AniColor::SetData(Color color1, Color color2, const AniTiming& timing) {
    m_color1 = color1;
    m_color2 = color2;
    timing_ = timing;
}

void AniColor::MyUpdata(float value) {
    // A curve value of 1.2 still gives exactly `m_color2`, because the blend is clamped.
    const Color color = lerpClamped(m_color1, m_color2, value);
    if (m_Graphic) m_Graphic->color = color;
    if (m_Light) m_Light->color = color;
}

void AniMatColor::Create(const Handle<GameObject>& go, std::shared_ptr<Material> material, std::string name,
                         Color color1, Color color2, const AniTiming& timing) {
    go->add<AniMatColor>()->OnPlay(std::move(material), std::move(name), color1, color2, timing);
}

void AniMatColor::OnPlay(std::shared_ptr<Material> material, std::string name, Color color1, Color color2,
                         const AniTiming& timing) {
    // Tested before anything is stored or played, since `MyUpdata` uses `m_material` without a
    // test.
    if (!material) fail("There is no material whose {} could be tweened", name);
    m_material = std::move(material);
    m_name = std::move(name);
    m_color1 = color1;
    m_color2 = color2;
    playValues(timing);
}

void AniMatColor::MyUpdata(float value) {
    const Color color = lerpClamped(m_color1, m_color2, value);
    // The material is shared, so everyone else who holds it sees the new colour too.
    m_material->setVector(m_name, {color.r, color.g, color.b, color.a});
}

}  // namespace game
