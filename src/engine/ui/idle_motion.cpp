#include "engine/ui/idle_motion.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace engine {

void IdleMotion::fields(Fields& f) {
    f("spin", spin_);
    f("pulse", pulse_);
    f("sway", sway_);
    f("bob", bob_);
    f("period", period_);
    if (period_ <= 0) fail("a period of {} seconds", period_);
}

Mat4 IdleMotion::pose(Vec2 center) const {
    const double now = Time::unscaledNow();
    const float wave = std::sin(static_cast<float>(std::fmod(now / period_, 1)) * 2 * kPi);
    const float degrees = static_cast<float>(std::fmod(now * spin_, 360)) + sway_ * wave;
    const float scale = 1 + pulse_ * wave;

    Mat4 pose = glm::translate(Mat4(1), toVec3(center + bob_ * wave));
    pose = glm::rotate(pose, degrees * kDegToRad, Vec3(0, 0, 1));
    pose = glm::scale(pose, Vec3(scale, scale, 1));
    return glm::translate(pose, toVec3(-center));
}

}  // namespace engine
