/*
 * Fits the 3D camera to the window's shape, reports focus and pause, and renders a camera's
 * picture to a texture on request.
 */
#include "ui/framework/cameras.h"

#include "core/static_data.h"
#include "core/time_thread.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "services/think_send.h"

namespace game {
namespace {

constexpr const char* kBattleCountdown = "gameTopCD";

}  // namespace

void Camera3DScale::start() {
    // The authored values are kept apart, and each fit multiplies them anew, so repeated resizing
    // doesn't add up.
    const Camera& authored = *StaticData::Instance().Camera3D;
    fieldOfView = authored.fieldOfView;
    orthographicSize_ = authored.orthographicSize;
    update();
}

void Camera3DScale::update() {
    const Vec2 size = screen().size();
    if (std::exchange(fittedTo_, size) == size) return;

    StaticData& hub = StaticData::Instance();
    const Vec2 design = hub.resolution;
    // Only a window taller than the design widens the view. For a design of 1080 by 1920, a window
    // of 1440 by 3200 gives a height of 2400 and a scale of 1.25, turning a field of view of 60
    // into 75. Wider windows keep a scale of 1.
    const float height = size.y / size.x > design.y / design.x ? roundHalfEven(design.x / size.x * size.y) : design.y;
    hub.Camera3DScale = height / design.y;

    Camera& camera = *gameObject().get<Camera>();
    camera.fieldOfView = hub.Camera3DScale * fieldOfView;
    camera.orthographicSize = hub.Camera3DScale * orthographicSize_;
}

void Camera3DScale::onFocus(bool focused) {
    ThinkSend::Leave_Game(focused);
}

void Camera3DScale::onPause(bool paused) {
    TimeThread& clock = TimeThread::Instance();
    if (paused) {
        // A countdown already running under this name isn't this method's own, so it is neither
        // added here nor removed on return.
        if (clock.FindWaitTime(kBattleCountdown)) hasGameTopCD = true;
        if (!hasGameTopCD) clock.AddWaitTime(kBattleCountdown);
        logInfo("exit");
    } else {
        if (!hasGameTopCD) clock.RemoveWaitTime(kBattleCountdown);
        logInfo("jin");
    }
}

void rtCamera::fields(Fields& f) {
    f("m_camera", m_camera);
}

void rtCamera::TakeItemImage(OnImage takeImageCall, Action<> act) {
    m_takeImageCall = std::move(takeImageCall);
    m_camera->setEnabled(true);
    pixelWidth = m_camera->pixelWidth();
    pixelHeight = m_camera->pixelHeight();
    m_rt = m_camera->renderToTexture();
    // Runs once the texture is there but before the receiver gets it; the camera stays on until
    // both are done.
    act();
    m_takeImageCall(m_rt);
    m_camera->setEnabled(false);
}

}  // namespace game
