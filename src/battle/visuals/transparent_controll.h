// Fades an effect's sprites and particles with the battle, and restarts its particles whenever it leaves its pool.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class TransparentControll : public Component {
public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void setColor(bool flg, float colorValue);
    // The fade behind the pick screen.
    void setColorRouge(bool flg);

private:
    template <class T>
    struct Faded {
        Handle<T> target;
        float ownAlpha;
    };

    void fade(bool flg, float alpha);

    std::vector<Faded<ParticleSystem>> particleList;
    std::vector<Faded<SpriteRenderer>> spriList;
    bool currentColor = false;
};

}  // namespace game
