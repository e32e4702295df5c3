// The hole in the overlay guide's dimming. The mask's material draws it, from the parameters set here.
#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/guide/ui_guide.h"

namespace game {
namespace {

constexpr int kRoundHole = 0;
constexpr int kRectangularHole = 1;
constexpr float kHoleSmoothingSeconds = 0.3f;

bool sameHoleSize(float a, float b) {
    constexpr float kLeast = 8 * std::numeric_limits<float>::denorm_min();
    // The tolerance is a millionth of the larger size: at 1000, a difference below 0.001 counts as
    // none. The tiny lower bound makes two zeros equal, which the strict comparison would
    // otherwise deny.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kLeast);
}

}  // namespace

// Reads the place and size of digHoleRect as they are now, so the step must have placed it before.
void UIGuide::DigHole(int type) {
    const Handle<Canvas> canvas = gameObject().parent()->getInParent<Canvas>();
    const auto onCanvas = [&](const Vec3& world) { return Vec2(canvas->gameObject().inverseTransformPoint(world)); };
    material = maskLayer->material;
    material->setInt("_Type", type);
    material->setFloat("_MaskType", static_cast<float>(type));
    // Cleared because a round hole has no height, and the last rectangle's would stay.
    currentZ = currentW = 0;
    corners = digHoleRect->worldCorners();

    if (type == kRectangularHole) {
        const Vec2 reference = canvas->gameObject().get<CanvasScaler>()->referenceResolution();
        diameterZ = digHoleRect->size().x;
        diameterW = digHoleRect->size().y;
        // With a reference width of 1080 and a hole 200 wide, the width starts at 880 and shrinks
        // to 200.
        currentZ = reference.x - diameterZ;
        currentW = reference.y - diameterW;
        material->setVector("_Center", {onCanvas(digHoleRect->gameObject().position()), 0, 0});
    } else if (type == kRoundHole) {
        // Half the diagonal, so the circle goes round the whole rectangle: 60 by 80 gives a radius
        // of 50.
        diameterZ = glm::distance(onCanvas(corners[0]), onCanvas(corners[2])) / 2;
        // Canvas units against screen pixels; it only has to start larger than the screen.
        const Vec2 centreOnScreen = digHoleRect->screenRect().center();
        for (const Vec3& corner : canvas->rectTransform().worldCorners()) {
            currentZ = std::max(currentZ, glm::distance(onCanvas(corner), centreOnScreen));
        }
        material->setVector("_Center", {onCanvas((corners[0] + corners[2]) / 2.0f), currentZ, 0});
    }
}

void UIGuide::update() {
    // There is no material until the first DigHole.
    if (!material) return;
    if (diameterW >= screen().size().x) {
        material->setFloat("_SilderZ", diameterZ);
        material->setFloat("_SilderW", diameterW);
        return;
    }
    followHole(currentZ, diameterZ, zVelocity, "_SilderZ");
    followHole(currentW, diameterW, wVelocity, "_SilderW");
}

void UIGuide::followHole(float& current, float target, float& velocity, std::string_view parameter) {
    // The velocity is kept between frames by the caller, one for each dimension, so the movement
    // stays smooth.
    const float next = smoothDamp(current, target, velocity, kHoleSmoothingSeconds, Time::delta());
    // Once a frame's change is negligible the material is no longer written, and the size rests
    // just short of its target.
    if (sameHoleSize(next, current)) return;
    current = next;
    material->setFloat(parameter, current);
}

}  // namespace game
