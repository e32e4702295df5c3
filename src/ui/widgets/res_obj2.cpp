/*
 * Keeps two amounts: total counts a gain at once, while simularTotal, the one drawn, waits for
 * flying icons to land. A call to init sets both and, with canFly, subscribes to the bus. Events
 * then lead either to addCount, which raises both and rolls the label, or to createFly, which
 * raises total and lets each landing add its share to simularTotal. Rolls and direct draws write
 * the same labels, so a running roll is killed before either takes over.
 */
#include "ui/widgets/res_obj2.h"

#include "core/event_bus.h"
#include "core/static_data.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "util/number_tools.h"

namespace game {
namespace {

constexpr float kRollSeconds = 0.5f;

}  // namespace

void resObj2::fields(Fields& f) {
    FlyingCounter::fields(f);
    f("img", img);
    f("useImg", useImg);
    f("flyId", flyId);
    f("text", text);
    f("text2", text2);
    f("aroundOffTime", aroundOffTime);
    f("minAroundOff", minAroundOff);
    f("maxAroundOff", maxAroundOff);
    f("canFly", canFly);
}

void resObj2::init() {
    if (!flyId.empty()) init(flyId, 0);
}

void resObj2::init(std::vector<int> id, Decimal count) {
    useId = std::move(id);
    // Without useImg the list must hold at least one id, and the first decides the icon.
    img->setSprite(useImg ? useImg : StaticData::Instance().matSpr.at(useId.at(0)));
    total = simularTotal = count;
    ResetNum();

    // Dropping old registrations first keeps a repeated init from stacking them, and lets one with
    // canFly off end the listening.
    unsubscribe();
    if (!canFly) return;
    GEM().AddEvent(GameEventEnum::GameResFly, this, &resObj2::onFly);
    GEM().AddEvent(GameEventEnum::GameResFly2, this, &resObj2::onFlyThen);
    GEM().AddEvent(GameEventEnum::GameResUpdate, this, &resObj2::onChange);
}

void resObj2::unsubscribe() {
    GEM().RemoveEvent(GameEventEnum::GameResFly, this, &resObj2::onFly);
    GEM().RemoveEvent(GameEventEnum::GameResFly2, this, &resObj2::onFlyThen);
    GEM().RemoveEvent(GameEventEnum::GameResUpdate, this, &resObj2::onChange);
}

void resObj2::addCount(int id, Decimal count) {
    if (std::ranges::count(useId, id) > 0) addCount(count, nullptr);
}

void resObj2::addCount(Decimal count, Action<> act) {
    total += count;
    simularTotal += count;
    // Ends at simularTotal, not total, so that gains still in the air are not shown early.
    rollNum(simularTotal, kRollSeconds, std::move(act));
}

void resObj2::rollNum(Decimal endCount, float rollTime, Action<> act) {
    const auto parts = Tools::NumUnitArr(endCount);
    const auto draw = [this, unit = parts[1]](int number) {
        text->setText(std::to_string(number));
        text2->setText(unit);
    };
    rollSequence.kill();
    // The start is read from the label, so a roll cut short carries on from the number on show.
    rollSequence = rollSequenceOf(this, parseInt(text->text()), parseInt(parts[0]), rollTime, draw, act);
}

void resObj2::addCountNoRoll(Decimal endCount) {
    const auto [number, unit] = Tools::NumUnitArr(endCount);
    text->setText(number);
    text2->setText(unit);
}

void resObj2::ResetNum() {
    rollSequence.kill();
    addCountNoRoll(total);
}

void resObj2::createFly(int id, Decimal count, Vec3 startPos, Action<> act) {
    for (const int ownId : useId) {
        if (ownId != id) continue;
        total += count;
        const float scatterX = randomRange(minAroundOff.x, maxAroundOff.x);
        const float scatterY = randomRange(minAroundOff.y, maxAroundOff.y);
        startTrans->setPosition(startPos + Vec3(scatterX, scatterY, 0));
        GetBeizerList();

        // One icon for each flyEveryMaxNum begun, up to flyMaxNum. If these were 10 and 5, 23
        // would give 3 icons, and 80 would give 5 that bring 16 each.
        const int icons = std::min(flyMaxNum, ceilToInt(count.toFloat() / static_cast<float>(flyEveryMaxNum)));
        if (icons < 1) continue;
        flyObjArg flight{.spr = img->sprite(), .startPos = startPos};
        if (aroundOffTime != 0) flight.movePathFirstTime = aroundOffTime;
        launch(flight, icons, count, count / icons, [this, act](int landed, Decimal share) {
            if (landed == 0) act();
            simularTotal += share;
            rollSequence.kill();
            addCountNoRoll(simularTotal);
        });
    }
}

}  // namespace game
