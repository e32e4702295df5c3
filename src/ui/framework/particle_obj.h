// Holds a particle effect. When its time is up it can call back and return itself to the pool.
#pragma once

#include <functional>

#include "core/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class particleObj : public Component {
public:
    static constexpr float kNeverEnds = -1;

    void fields(Fields& f) override;
    void update() override;

    // Starts it at a world position, for as long as its root system lasts or for the given time.
    void Init(const Vec3& pos, bool isDestroy, Action<> sendAct = {});
    void Init(const Vec3& pos, float destoryTime, bool isDestroy, Action<> sendAct = {});
    void Pause();
    void Simulate(float time);

    Handle<ParticleSystem> ps;  // the root system

private:
    void forEachSystem(const std::function<void(ParticleSystem&)>& action) const;

    float destroyTime = kNeverEnds;
    float playTime = 0;
    bool needDestroy = false;
    Action<> act;
};

}  // namespace game
