// A spray of small pictures: sparks, smoke, confetti. It is its own renderer. Lengths are in the object's local units,
// so under a canvas they are design pixels. A pair such as `speed` is a range that each particle draws from. The
// system has a generator of its own, so effects never disturb the game's luck.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    void fields(Fields& f) override;
    void draw(DrawList& list) override;
    void drawParticles(DrawList& list);

    // Each of these also acts on the systems below this one, unless told not to.
    // Goes on after a pause; otherwise starts from the beginning unless it is still emitting.
    void play(bool withChildren = true);
    void pause(bool withChildren = true);
    // Emits no more; the particles in the air live out their time.
    void stop(bool withChildren = true);
    void clear(bool withChildren = true);
    // Restarts, runs for `seconds` at once, and pauses.
    void simulate(float seconds, bool withChildren = true);

    bool isPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };

    // What every frame reads comes first, next to the settings that moving and drawing use, so that a crowd of small
    // effects costs few cache lines each.
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool paused_ = false;
    bool burstDue_ = false;
    float time_ = 0;
    float owed_ = 0;
    std::uint32_t random_ = 0;

public:
    bool additive = false;
    bool drawnByOwner = false;  // No camera draws it; a canvas does, among its graphics.
    bool loop = false;
    bool unscaledTime = false;
    bool worldSpace = false;     // Particles stay behind when the object moves: a trail.
    bool alignToMotion = false;  // Turns the picture's +x along the velocity.
    float duration = 1;
    float rate = 0;    // Emitted per second.
    SpritePtr sprite;  // Without one, a soft round dot.
    Vec2 gravity{0, 0};
    float drag = 0;
    Color endTint{1, 1, 1, 1};  // Blended in over a particle's life.
    float endScale = 1;
    float fadeIn = 0;  // Shares of the lifetime.
    float fadeOut = 0.4f;

    bool playOnEnable = true;
    float delay = 0;
    int burst = 0;  // Emitted at once, at the start of each round.
    int maxParticles = 200;

    // Where they start: anywhere in a box, plus a distance (a range) along their direction.
    Vec2 box{0, 0};
    Vec2 radius{0, 0};
    float direction = 90;  // Degrees anticlockwise from +x.
    float spread = 360;    // The whole fan around `direction`.

    Vec2 lifetime{0.5f, 0.5f};
    Vec2 speed{1, 1};
    Vec2 size{0.2f, 0.2f};  // The width.
    Vec2 rotation{0, 0};
    Vec2 spin{0, 0};  // Degrees per second.

    Color startColor{1, 1, 1, 1};
    std::vector<Color> palette;  // If given, each particle is also tinted with one of these.

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    template <class Act>
    void forSystems(bool withChildren, Act act);
    void restart();
    // Draws it while it has particles, and updates it while it plays.
    void settle();
    void advance(float seconds);
    void emitOver(float seconds);
    void emit(int count);
    Vec2 unit() const;
    float pick(Vec2 range);
};

}  // namespace engine
