/*
 * Splits a gain among flying icons and rolls a counter's number. A launch fills in the settings
 * that the icons share, then loads the template once for each; an icon's landing reports its index
 * and its part of the gain to the caller. The roll helper does not depend on the flights.
 */
#include "ui/widgets/flying_counter.h"

#include "boot/asset_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "util/scene_tools.h"

namespace game {

void FlyingCounter::fields(Fields& f) {
    MoveBezier::fields(f);
    f("flyEveryMaxNum", flyEveryMaxNum);
    f("flyMaxNum", flyMaxNum);
    f("speed", speed);
    f("easeType", easeType);
    f("waitTime", waitTime);
    f("afObj", afObj);
    if (flyEveryMaxNum <= 0) fail("{}:{}: flyEveryMaxNum must be above 0", f.node().file, f.node().line);
}

void FlyingCounter::launch(flyObjArg flight, int icons, Decimal amount, Decimal share,
                           const Action<int, Decimal>& onLanding) {
    flight.path = _path;
    flight.speed = speed;
    flight.easeType = easeType;
    for (int icon = 0; icon < icons; ++icon) {
        // An amount of 10 with 3 icons and a share of 3 gives 3, 3 and 4, so the parts add up to
        // the whole gain.
        const Decimal carried = icon < icons - 1 ? share : amount;
        amount -= carried;
        flight.isPlayParObj = icon == 0;
        // With 3 icons and a waitTime of 0.1, icon 0 waits 0.3 seconds, icon 1 waits 0.1 and icon
        // 2 waits 0.2.
        flight.waitTime = waitTime * static_cast<float>(icon == 0 ? icons : icon);
        flight.endFun = {this, [=] { onLanding(icon, carried); }};
        // The callback holds its own copy of the flight, because the loop changes it for the next
        // icon.
        AssetManager::Instance().LoadAsset(afObj, {this, [this, flight](const std::string&, Handle<GameObject> object) {
                                                       object->setParent(Tools::GetRootCanvas(this)->gameObject());
                                                       object->setLocalScale(1);
                                                       object->get<flyObj>()->init(flight);
                                                   }});
    }
}

Tween rollSequenceOf(const Trackable* owner, int from, int number, float rollTime, std::function<void(int)> draw,
                     const Action<>& act) {
    constexpr float kPauseSeconds = 0.3f;
    const Tween roll = sequence(owner).append(tweenInt(owner, from, number, rollTime, std::move(draw)));
    return act ? roll.appendInterval(kPauseSeconds).appendCallback(act) : roll;
}

}  // namespace game
