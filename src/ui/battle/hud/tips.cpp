/*
 * Puts pooled objects over the battle screen: a text for a picked skill, a text for a round's
 * rewards, and an icon that flies from a spot on the field to flyEndTran. Each one is requested
 * through addPooledChild and set up in a callback that gets the object, so the callbacks keep
 * their own copies of the pick, the rewards or the position.
 */
#include "boot/asset_manager.h"
#include "core/delay_function.h"
#include "core/event_bus.h"
#include "core/tweens/move_tweens.h"
#include "engine/ui/canvas.h"
#include "ui/battle/field_to_canvas.h"
#include "ui/battle/game_rouge_text.h"
#include "ui/battle/ui_game.h"
#include "ui/widgets/pooled_children.h"
#include "util/scene_tools.h"

namespace game {
namespace {

constexpr const char* kTipTemplate = "UI/NewUi/fight/GameRougeText.prefab";
constexpr float kTipSeconds = 1;
constexpr float kTipRise = 100;
// By then the round's power has been paid.
constexpr float kHintAfterRewardSeconds = 2;

}  // namespace

void UIGame::showRougeTip(const skillRouge& pick) {
    addPooledChild(AssetRef(kTipTemplate), gameObject().parent(),
                   [pick](GameObject& tip) { tip.get<GameRougeText>()->setRougeTip(pick, kTipSeconds, kTipRise); });
}

void UIGame::showRoundAwardTip(const ReduceList& rewards) {
    addPooledChild(AssetRef(kTipTemplate), gameObject().parent(),
                   [rewards](GameObject& tip) { tip.get<GameRougeText>()->showAward(rewards, kTipSeconds, kTipRise); });
    // Counted in unscaled time, so the two seconds stay the same at whatever speed the battle
    // runs.
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(
        [] { GEM().OnEvent(GameEventEnum::GameNoClickArrowTip, true); }, gameObject(), kHintAfterRewardSeconds);
}

void UIGame::playPowerFlyAni(Vec3 position, int) {
    const auto fly = [this, position](GameObject& icon) {
        icon.setPosition(fieldToCanvas(position, icon));
        // The flight's end hands the icon back to the AssetManager.
        const Action<> release{&icon, [&icon] { AssetManager::Instance().FreeGameObject(icon); }};
        AniBezierLeftAndRight::Create(icon, Vec3(0), flyEndTran->position(), {.dur = 1, .callBack = release});
    };
    addPooledChild(AssetRef("Assets/GameObj/Hero/powerFly.prefab"), Tools::GetRootCanvas(this)->gameObject(),
                   {this, fly});
}

}  // namespace game
