/*
 * Drives the particle systems reached from one root and keeps a clock for the effect. `Init`
 * starts both, and `update` ends the run when the time is up: it frees the object if asked, then
 * calls back.
 */
#include "ui/framework/particle_obj.h"

#include "boot/asset_manager.h"
#include "engine/render/particle_system.h"
#include "util/scene_tools.h"

namespace game {

void particleObj::fields(Fields& f) {
    f("ps", ps);
}

void particleObj::Init(const Vec3& pos, bool isDestroy, Action<> sendAct) {
    // Needs `ps` to be set; the longer form runs its clock even without it.
    Init(pos, ps->duration, isDestroy, std::move(sendAct));
}

void particleObj::Init(const Vec3& pos, float destoryTime, bool isDestroy, Action<> sendAct) {
    act = std::move(sendAct);
    needDestroy = isDestroy;
    gameObject().setPosition(pos);
    playTime = 0;
    destroyTime = destoryTime;
    forEachSystem([](ParticleSystem& system) { system.play(); });
}

void particleObj::Pause() {
    forEachSystem([](ParticleSystem& system) { system.pause(); });
}

void particleObj::Simulate(float time) {
    forEachSystem([time](ParticleSystem& system) { system.simulate(time); });
}

void particleObj::forEachSystem(const std::function<void(ParticleSystem&)>& action) const {
    if (!ps) return;
    Tools::allChildDoAct(ps, [&](GameObject& object) {
        if (const auto system = object.get<ParticleSystem>()) action(*system);
    });
}

void particleObj::update() {
    playTime += Time::delta();
    if (destroyTime == kNeverEnds || playTime < destroyTime) return;
    // Disarmed before the callback, so the end comes once and a callback may start a new run with
    // `Init`. With a time of 2 and frames of half a second, the fourth update ends it.
    destroyTime = kNeverEnds;
    if (needDestroy) AssetManager::Instance().FreeGameObject(gameObject());
    std::exchange(act, nullptr)();
}

}  // namespace game
