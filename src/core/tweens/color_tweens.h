// Tweens that fade or tint.
#pragma once

#include <memory>
#include <string>

#include "core/tweens/ani_base.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Material;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AniAlphaCanvasGroup : public AniNumber<AniAlphaCanvasGroup, CanvasGroup> {
public:
    void MyUpdata(float alpha) override;
};

// Also resets the tint to white.
class AniAlphaImage : public AniNumber<AniAlphaImage, Image> {
public:
    void MyUpdata(float alpha) override;
};

// Also resets the tint to white.
class AniAlphaSprite : public AniNumber<AniAlphaSprite, SpriteRenderer> {
public:
    void MyUpdata(float alpha) override;
};

// Keeps the tint.
class AniAlphaSkeleton : public AniNumber<AniAlphaSkeleton, SkeletonAnimation> {
public:
    void MyUpdata(float alpha) override;
};

// From one colour to another; a curve cannot overshoot them.
class AniColor : public AniBase {
public:
    // An image or a label.
    static void Create(const Handle<Graphic>& graphic, Color color1, Color color2, const AniTiming& timing);
    // A light, which in this game is a glowing sprite.
    static void Create(const Handle<SpriteRenderer>& light, Color color1, Color color2, const AniTiming& timing);

    void SetData(Color color1, Color color2, const AniTiming& timing);
    void OnPlay() { playValues(timing_); }
    void MyUpdata(float value) override;

private:
    Handle<Graphic> m_Graphic;
    Handle<SpriteRenderer> m_Light;
    Color m_color1;
    Color m_color2;
    AniTiming timing_;
};

// The same for a named colour of a material; `go` only carries the tween.
class AniMatColor : public AniBase {
public:
    static void Create(const Handle<GameObject>& go, std::shared_ptr<Material> material, std::string name, Color color1,
                       Color color2, const AniTiming& timing);
    void OnPlay(std::shared_ptr<Material> material, std::string name, Color color1, Color color2,
                const AniTiming& timing);
    void MyUpdata(float value) override;

private:
    std::shared_ptr<Material> m_material;
    std::string m_name;
    Color m_color1;
    Color m_color2;
};

}  // namespace game
