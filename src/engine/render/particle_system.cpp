/*
 * Emits, moves, ages and draws particles. The play controls only change flags and the particle
 * list, then call settle(), which decides whether the system is updated and painted at all. While
 * it plays, each update goes through advance(), which moves the living, drops the expired and then
 * lets emitOver() add new ones. Drawing turns each particle into a quad in a mesh shared by all
 * systems, so the mesh must be refilled from empty for each system.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace engine {

namespace {
constexpr float kSimulationStep = 1.0f / 60;
// Keeps the divisor in emitOver() above zero when `duration` is 0.
constexpr float kShortestRound = 0.01f;

// All systems build their quads in the one mesh, in turn.
struct Scratch {
    Mesh mesh;
};

struct SoftDot {
    SpritePtr sprite = Sprite::fromSvg("soft dot", R"svg(<svg width="64" height="64">
        <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">
          <stop offset="0.3" stop-color="#fff"/><stop offset="0.6" stop-color="#fff" stop-opacity="0.4"/>
          <stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient>
        <circle cx="32" cy="32" r="32" fill="url(#glow)"/></svg>)svg");
};
}  // namespace

void ParticleSystem::fields(Fields& f) {
    Renderer::fields(f);
    f("sprite", sprite);
    f("additive", additive);
    f("playOnEnable", playOnEnable);
    f("loop", loop);
    f("unscaledTime", unscaledTime);
    f("worldSpace", worldSpace);
    f("delay", delay);
    f("duration", duration);
    f("burst", burst);
    f("rate", rate);
    f("maxParticles", maxParticles);
    f("box", box);
    f("radius", radius);
    f("direction", direction);
    f("spread", spread);
    f("lifetime", lifetime);
    f("speed", speed);
    f("size", size);
    f("rotation", rotation);
    f("spin", spin);
    f("alignToMotion", alignToMotion);
    f("gravity", gravity);
    f("drag", drag);
    f("startColor", startColor);
    f("palette", palette);
    f("endTint", endTint);
    f("endScale", endScale);
    f("fadeIn", fadeIn);
    f("fadeOut", fadeOut);
}

template <class Act>
void ParticleSystem::forSystems(bool withChildren, Act act) {
    if (!withChildren) return act(*this);
    for (const Handle<ParticleSystem>& system : gameObject().getAllInChildren<ParticleSystem>()) act(*system);
}

void ParticleSystem::play(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& system) {
        // A paused system only loses its pause, so its clock goes on where it was. One that was
        // stopped starts a new round, but particles still in the air stay, since restart() doesn't
        // clear them.
        if (!std::exchange(system.paused_, false) && !system.emitting_) system.restart();
        system.settle();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& system) {
        // Only a playing system can become paused, and `|=` keeps an earlier pause. Pausing one
        // that has finished does nothing, so the next play() starts it afresh.
        system.paused_ |= system.isPlaying();
        system.settle();
    });
}

void ParticleSystem::stop(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& system) {
        // The pause is lifted too; otherwise the particles of a paused system would hang in the
        // air instead of living out their time.
        system.emitting_ = system.paused_ = false;
        system.settle();
    });
}

void ParticleSystem::clear(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& system) {
        system.particles_.clear();
        system.settle();
    });
}

void ParticleSystem::simulate(float seconds, bool withChildren) {
    forSystems(withChildren, [seconds](ParticleSystem& system) {
        system.particles_.clear();
        system.restart();
        // The time is cut into equal steps no longer than kSimulationStep: 0.11 s makes 6.6,
        // rounded up to 7 steps of about 0.0157 s. With zero or negative seconds the loop doesn't
        // run, so nothing is divided by zero and the system waits paused at its start.
        const int steps = ceilToInt(seconds / kSimulationStep);
        for (int step = 0; step < steps && system.isPlaying(); ++step)
            system.advance(seconds / static_cast<float>(steps));
        // An effect that ended within the time is left finished, not paused, so play() restarts
        // it.
        system.paused_ = system.isPlaying();
        system.settle();
    });
}

void ParticleSystem::onEnable() {
    setIdle(particles_.empty());
    Renderer::onEnable();
    if (playOnEnable) play(false);
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    // Both calls are needed: stop() leaves living particles and clear() leaves emission running.
    // Children are left out here.
    stop(false);
    clear(false);
}

void ParticleSystem::update() {
    if (isPlaying()) return advance(unscaledTime ? Time::unscaledDelta() : Time::delta());
    // Nothing to do until something plays it.
    settle();
}

void ParticleSystem::settle() {
    setIdle(particles_.empty());
    // The two conditions differ on purpose: a paused system with particles is still painted but
    // gets no updates.
    setUpdateAsleep(!isPlaying());
}

void ParticleSystem::restart() {
    // Zero means not yet seeded. The object's id gives the first state, and later restarts carry
    // on from the current one, so a replay draws other numbers than the first run.
    if (random_ == 0) random_ = static_cast<std::uint32_t>(gameObject().instanceId()) * 2654435761u;
    emitting_ = burstDue_ = true;
    paused_ = false;
    // The delay is counted as negative time: with a delay of 0.5 the clock starts at -0.5 and
    // emission begins when it reaches 0.
    time_ = -delay;
    owed_ = 0;
}

void ParticleSystem::advance(float seconds) {
    // Exponential decay makes the slowing independent of the frame rate: two half steps multiply
    // to the same factor as one whole step. A drag of 2 over 0.5 s leaves exp(-1), about 0.37 of
    // the velocity.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // The expired go before new ones are emitted, which frees their room under `maxParticles`. New
    // particles thus start at age 0 and first move in the next step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) emitOver(seconds);
    settle();
}

void ParticleSystem::emitOver(float seconds) {
    // Time before zero belongs to the delay and earns nothing. A step of 0.05 from -0.02 ends at
    // 0.03, and only that 0.03 counts towards `rate`.
    const float before = std::max(time_, 0.0f);
    time_ += seconds;
    if (time_ < 0) return;
    if (std::exchange(burstDue_, false)) emit(burst);

    // A looping system counts the whole step, as the part beyond `duration` already belongs to the
    // next round. One that doesn't loop earns only up to `duration`.
    owed_ += rate * ((loop ? time_ : std::min(time_, duration)) - before);
    const int due = floorToInt(owed_);
    // The fraction is carried over, so low rates aren't lost to rounding. At 50 per second and
    // steps of 1/60 s, the first step owes 0.83 and emits none; the second owes 1.67, emits 1 and
    // keeps 0.67.
    owed_ -= static_cast<float>(due);
    emit(due);

    if (time_ < duration) return;
    emitting_ = burstDue_ = loop;
    // The overshoot is kept so that rounds don't drift: 1.01 in a round of 1 goes on from 0.01.
    // The next burst comes with the following step, and a step that spans several rounds still
    // gives only one burst.
    time_ = std::fmod(time_, std::max(duration, kShortestRound));
}

// Particles in world space are kept relative to the world's origin, but still in this object's units.
Vec2 ParticleSystem::unit() const {
    // Mirrored objects have negative scales, hence the absolute value. The lower bound keeps the
    // division in emit() finite for an object scaled to zero.
    return glm::max(glm::abs(Vec2(gameObject().worldScale())), Vec2(1e-6f));
}

void ParticleSystem::emit(int count) {
    // What doesn't fit under `maxParticles` is dropped, not put off: with 190 of 200 alive, 30 due
    // become 10. A negative count emits nothing.
    for (count = std::min(count, maxParticles - particleCount()); count > 0; --count) {
        Vec2 heading = rotated({1, 0}, direction + pick({-spread / 2, spread / 2}));
        Vec2 position{pick({-box.x / 2, box.x / 2}), pick({-box.y / 2, box.y / 2})};
        position += heading * pick(radius);
        if (worldSpace) {
            // drawParticles() multiplies by unit() again, so at a scale of 2 a world x of 6 is
            // stored as 3 and drawn at 6.
            position = Vec2(gameObject().transformPoint({position, 0})) / unit();
            heading = Vec2(gameObject().transformDirection({heading, 0}));
        }
        Color color = startColor;
        // The modulo keeps the index in bounds should rounding bring the pick up to the size
        // itself.
        if (!palette.empty()) color = color * palette[toInt(pick({0, palette.size()})) % palette.size()];
        particles_.push_back(
            {position, heading * pick(speed), 0, pick(lifetime), pick(size), pick(rotation), pick(spin), color});
    }
    settle();
}

float ParticleSystem::pick(Vec2 range) {
    // The unsigned arithmetic wraps at 32 bits, as this kind of generator needs. The top 24 bits
    // fit a float exactly and give a fraction from 0 to just below 1. A range with equal ends
    // still advances the state.
    random_ = random_ * 1664525u + 1013904223u;
    return lerpUnclamped(range.x, range.y, static_cast<float>(random_ >> 8) / (1 << 24));
}

void ParticleSystem::draw(DrawList& list) {
    if (!drawnByOwner) drawParticles(list);
}

void ParticleSystem::drawParticles(DrawList& list) {
    if (particles_.empty()) return;
    // Replaces the object's own transform, so its movement and rotation no longer carry the
    // particles along. Only the scale and the depth are kept.
    if (worldSpace)
        list.setTransform(
            {{unit().x, 0, 0, 0}, {0, unit().y, 0, 0}, {0, 0, 1, 0}, {0, 0, gameObject().position().z, 1}});

    const Sprite& picture = sprite ? *sprite : *global<SoftDot>().sprite;
    const Vec2 shape{1, picture.size().y / picture.size().x};
    Mesh& mesh = global<Scratch>().mesh;
    mesh.clear();
    for (const Particle& particle : particles_) {
        // A particle without a lifetime can still be drawn once, since it is emitted after the
        // expired are removed; it counts as fully aged.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        Color color = particle.color * lerpClamped(kWhite, endTint, life);
        // A share of 0 never passes its test, so nothing is divided by zero. With a fadeOut of
        // 0.4, a particle at 0.8 of its life has 0.2 / 0.4, half its alpha.
        if (life < fadeIn) color.a *= life / fadeIn;
        if (1 - life < fadeOut) color.a *= (1 - life) / fadeOut;

        const Vec2 extent = shape * particle.size * lerpClamped(1.0f, endScale, life);
        const Vec2 across = rotated({1, 0}, particle.rotation + (alignToMotion ? angleOf(particle.velocity) : 0));
        // The quad is laid out unturned with the pivot at the origin, so that the loop below turns
        // it about the pivot.
        mesh.addQuad(Rect::between(-picture.pivot() * extent, (1.0f - picture.pivot()) * extent), {0, 0, 1, 1}, color);
        // The last four vertices are the quad just added. `across` is its turned x axis, and the
        // vector at right angles to it is its y axis.
        for (Vertex& corner : std::span(mesh.vertices).last(4)) {
            corner.position =
                particle.position + across * corner.position.x + Vec2(-across.y, across.x) * corner.position.y;
        }
    }
    list.drawTriangles(&picture, mesh.vertices, mesh.indices, {.additive = additive});
}

}  // namespace engine
