/*
 * Records the alpha of every sprite and particle system it finds on waking, then switches them
 * between that and a shared faded value. It listens for the battle's fade from awake to onDestroy,
 * and onEnable also applies the current state.
 */
#include "battle/visuals/transparent_controll.h"

#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void TransparentControll::awake() {
    for (const auto& particles : gameObject().getAllInChildren<ParticleSystem>(true)) {
        // Must be taken before any fade, since this is the value that fade restores.
        particleList.push_back({particles, particles->startColor.a});
    }
    for (const auto& sprite : gameObject().getAllInChildren<SpriteRenderer>(true)) {
        spriList.push_back({sprite, sprite->color.a});
    }
    GEM().AddEvent(GameEventEnum::GameTransparent, this, &TransparentControll::setColor);
}

void TransparentControll::onDestroy() {
    GEM().RemoveEvent(GameEventEnum::GameTransparent, this, &TransparentControll::setColor);
}

// The list holds the systems of the children already.
void TransparentControll::onEnable() {
    for (const auto& particles : particleList) particles.target->play(false);
    setColor(StaticData::Instance().gameTransparent, ConfigOther::i().transparentColor);
}

void TransparentControll::onDisable() {
    for (const auto& particles : particleList) {
        // A child may be gone by now when the whole effect is being destroyed.
        if (particles.target) particles.target->stop(false);
    }
}

void TransparentControll::setColor(bool flg, float colorValue) {
    // Acts only when the flag changes, so a new colorValue with the same flag is ignored.
    if (std::exchange(currentColor, flg) != flg) fade(flg, colorValue);
}

void TransparentControll::setColorRouge(bool flg) {
    // Leaves currentColor alone, so setColor(false) may skip the undoing; setColorRouge(false)
    // always restores.
    fade(flg, ConfigOther::i().rougeTransparentColor);
}

void TransparentControll::fade(bool flg, float alpha) {
    // Sets the alpha outright instead of scaling it: 0.8 faded to 0.3 becomes 0.3, and later 0.8
    // again.
    for (const auto& [sprite, ownAlpha] : spriList) sprite->color.a = flg ? alpha : ownAlpha;
    for (const auto& [particles, ownAlpha] : particleList) particles->startColor.a = flg ? alpha : ownAlpha;
}

}  // namespace game
