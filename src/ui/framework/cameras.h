// Components that sit on cameras.
#pragma once

#include <memory>

#include "core/prelude.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace game {

// Widens the battle camera's view on screens taller than the design, so that the field keeps its width. It also
// pauses the battle's countdown while the app is in the background.
class Camera3DScale : public Component {
public:
    void start() override;
    // A desktop window can change its shape at any time.
    void update() override;
    void onFocus(bool focused) override;
    void onPause(bool paused) override;

    float fieldOfView = 0;      // as authored
    bool hasGameTopCD = false;  // someone else had paused the countdown; it is theirs from then on

private:
    float orthographicSize_ = 0;
    Vec2 fittedTo_{0};
};

// Renders a camera into a texture, once for each request.
class rtCamera : public Component {
public:
    using OnImage = Action<std::shared_ptr<Sprite>>;

    // `act` runs after the rendering, and before the picture is handed over.
    void TakeItemImage(OnImage takeImageCall, Action<> act = {});

    void fields(Fields& f) override;
    void onDestroy() override { m_rt = nullptr; }

    Handle<Camera> m_camera;
    OnImage m_takeImageCall;
    std::shared_ptr<Sprite> m_rt;
    int pixelWidth = 0;  // of `m_rt`
    int pixelHeight = 0;
};

}  // namespace game
