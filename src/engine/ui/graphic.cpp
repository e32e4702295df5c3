#include "engine/ui/graphic.h"

#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"

namespace engine {

void Graphic::fields(Fields& f) {
    f("color", color);
    f("material", material);
    f("raycast", raycastTarget);
    f("hitMargins", hitMargins);
}

void Graphic::onEnable() {
    markLayoutDirty(rectTransform().gameObject());
}

void Graphic::onDisable() {
    markLayoutDirty(gameObject());
}

void UiParticles::awake() {
    gameObject().get<ParticleSystem>()->drawnByOwner = true;
}

void UiParticles::draw(DrawList& list, const Paint&) {
    const Handle<ParticleSystem> particles = gameObject().get<ParticleSystem>();
    if (particles && particles->enabled()) particles->drawParticles(list);
}

void Shadow::fields(Fields& f) {
    f("color", effectColor);
    f("distance", distance);
}

}  // namespace engine
