/*
 * Answers the battle's common questions from the shared StaticData hub and the random tools, and
 * passes sounds and tips on to their managers.
 */
#include "battle/battle_rules.h"

#include "boot/ui_manager.h"
#include "core/sound_controller.h"
#include "core/static_data.h"
#include "engine/render/camera.h"
#include "util/random_tools.h"

namespace game {

bool isBattlePaused() {
    return StaticData::Instance().gamePause;
}

bool isEndless() {
    return StaticData::Instance().currenPlayMethod == GamePlayMethod::EndLessDungen;
}

float rollPercent() {
    return static_cast<float>(Tools::getRandomPercent(0, 100));
}

Vec3 headingTo(Vec3 from, Vec3 to) {
    const Vec2 direction = normalized(Vec2(to - from));
    // Vec2 drops z, so (3, 4, 0) to (3, 4, 9) counts as the same spot and gives (0, 1, 0).
    return direction == Vec2(0) ? Vec3(0, 1, 0) : toVec3(direction);
}

Vec3 toUiPoint(Vec3 fieldPoint) {
    const StaticData& hub = StaticData::Instance();
    // The two cameras share only the screen, so the point goes through screen coordinates.
    return hub.CameraUI->screenToWorldPoint(hub.Camera3D->worldToScreenPoint(fieldPoint));
}

void playSound(const std::string& address) {
    soundController::Instance().PlayEffect(address, false);
}

void showTip(const std::string& key) {
    UIManager::Instance().ShowUI("UI/UICommon/UITips", key);
}

}  // namespace game
