/*
 * Spells out the addresses of effects and box pictures, hands objects back to the asset pool at
 * once or after a delay, and starts and ends lasting effects.
 */
#include "battle/battle_objects.h"

#include "battle/game_controller.h"
#include "core/delay_function.h"

namespace game {

const Handle<GameObject>& effectRoot() {
    return battle().bulletTrans;
}

std::string effectAddress(std::string_view name) {
    return fmt::format("Assets/GameObj/Effect/{0}/{1}", name, name);
}

std::string closedBoxPicture(int grade) {
    return fmt::format("Assets/GameObj/Hero/box/img/box{0}_0.png", grade);
}

std::string openBoxPicture(int grade) {
    return fmt::format("Assets/GameObj/Hero/box/img/box{0}_1.png", grade);
}

void returnToPool(const Handle<GameObject>& object) {
    AssetManager::Instance().FreeGameObject(object);
}

void returnToPoolAfter(const Handle<GameObject>& object, float seconds) {
    DelayFunction::Static_RunFunctionForSeconds([object] { returnToPool(object); }, object, seconds);
}

void LastingEffect::attach(GameObject& wearer, std::string_view name, float scale) {
    if (wanted_) return;
    show(wearer, name, [scale](GameObject& object) {
        object.setLocalPosition(Vec3(0));
        object.setLocalScale(scale);
    });
}

void LastingEffect::hide() {
    // Both fields are cleared before the object goes back, so a second call does nothing. If the
    // load is still on its way, show()'s callback finds `wanted_` false and hands the late arrival
    // back.
    if (std::exchange(wanted_, false)) returnToPool(std::exchange(object_, nullptr));
}

}  // namespace game
