// A view of the scene, looking along its object's +z. Cameras draw in order of `depth`, each the objects on its
// layers. Screen points are pixels from the bottom left and viewport points run from 0 to 1; the z of either is the
// distance in front of the camera.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Sprite;

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 point(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", else the first to draw; empty if there is none.
    static Handle<Camera> main();

    void fields(Fields& f) override;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Vec3 forward() const;

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 point) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 point) const;
    Ray screenPointToRay(Vec2 point) const;
    // Gives (x, y, distance, w), where x and y are still to be divided by w.
    glm::mat4 worldToScreenMatrix() const;

    // Draws what this camera sees now into a new texture of its pixel size, whether it is enabled or not.
    std::shared_ptr<Sprite> renderToTexture();

    bool orthographic = true;
    float orthographicSize = 5;  // Half the height of the view, in world units.
    float fieldOfView = 60;      // Vertical, in degrees, when not orthographic.
    float depth = 0;
    // The object layers it draws. A template lists them as `layers`, or those to leave out as `hiddenLayers`.
    LayerMask cullingMask = kAllLayers;
    // The first camera's background lies behind everything.
    Color backgroundColor{0.18f, 0.165f, 0.353f, 1};

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float pixelsPerUnit() const;
};

}  // namespace engine
