/*
 * Runs circles on the ground that damage enemies at intervals. Each setInit builds the packet for
 * one tick from the hit's attack plus its own extra effect, and passes it to begin together with
 * the effect that holds the circle's shape. begin resets the timers, and update then ticks until
 * the time is used up and the object goes back to its pool.
 */
#include "battle/areas/lingering_areas.h"

#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "core/config_other.h"
#include "engine/scene/fields.h"

namespace game {

void LingeringArea::fields(Fields& f) {
    f("onceTime", onceTime);
    f("stretched", stretched);
}

void LingeringArea::begin(const heroAttackType* shape, receivedDamageView eachTick) {
    active_ = shape != nullptr;
    if (!active_) return;
    radius_ = shape->buffValue1;
    timeLeft_ = shape->buffValue2;
    tempCountTime = 0;
    _receivedDamageView = std::move(eachTick);
    // Dividing by the object's own scale cancels what the picture inherits from it: radius 3 under
    // a scale of 2 gives 1.5.
    if (stretched) stretched->setLocalScale(radius_ / gameObject().localScale().x);
}

void LingeringArea::update() {
    if (!active_ || isBattlePaused()) return;
    if (timeLeft_ <= 0) {
        active_ = false;
        return returnToPool(gameObject());
    }
    tempCountTime += Time::delta();
    if (tempCountTime <= onceTime) return;
    // Time is paid per tick, not per frame: one second at 0.3 leaves 0.7, 0.4, 0.1 and -0.2, which
    // makes four ticks.
    timeLeft_ -= onceTime;
    tempCountTime = 0;
    damageEnemiesInCircle(gameObject().position(), radius_, _receivedDamageView);
}

void baofengxue::setInit(const receivedDamageView& rview) {
    receivedDamageView snow = rview.derived(rview.attackAggressivity);
    snow.add(attackBuff::speedModerate, ConfigOther::i().snowstormSpeedRatio);
    begin(rview.find(attackBuff::snowstorm), std::move(snow));
}

void zhuoshao::setInit(const receivedDamageView& rview) {
    receivedDamageView fire = rview.derived(rview.attackAggressivity);
    fire.add(attackBuff::burn, ConfigOther::i().burnTime, ConfigOther::i().burnPercent);
    begin(rview.find(attackBuff::hadBurn), std::move(fire));
}

}  // namespace game
