// The counter of the battle and of a chest's result. It keeps a true total and a shown one, and rolls the shown number.
// It listens to the bus from `init` until it is disabled.
#pragma once

#include <vector>

#include "ui/widgets/flying_counter.h"

namespace engine {
class Label;
}

namespace game {

class resObj2 : public FlyingCounter {
public:
    // The materials of `flyId`, from 0.
    void init();
    void init(int id, Decimal count) { init(std::vector{id}, count); }
    void init(std::vector<int> id, Decimal count);

    // Ignores other materials than its own.
    void addCount(int id, Decimal count);
    void addCount(Decimal count, Action<> act);
    void rollNum(Decimal endCount, float rollTime, Action<> act = {});
    // Shows the amount at once.
    void addCountNoRoll(Decimal endCount);
    // `act` runs when the last icon lands.
    void createFly(int id, Decimal count, Vec3 startPos, Action<> act);
    void createFly(int id, Decimal count, Vec3 startPos) { createFly(id, count, startPos, nullptr); }
    void ResetNum();

    void fields(Fields& f) override;
    void onDisable() override { unsubscribe(); }

    Handle<Image> img;
    std::shared_ptr<Sprite> useImg;  // in place of the material's icon
    std::vector<int> flyId;
    Handle<Label> text;   // the number
    Handle<Label> text2;  // its unit
    // Icons start scattered within these bounds; with a time, they first move there from the source.
    float aroundOffTime = 0;
    Vec2 minAroundOff{};
    Vec2 maxAroundOff{};
    bool canFly = false;  // whether it listens at all

    std::vector<int> useId;
    Decimal total;
    Decimal simularTotal;  // "simulated": the amount shown

private:
    void unsubscribe();
    void onChange(int id, Decimal count) { addCount(id, count); }
    void onFly(int id, Decimal count, Vec3 startPos) { createFly(id, count, startPos); }
    void onFlyThen(int id, Decimal count, Vec3 startPos, Action<> act) {
        createFly(id, count, startPos, std::move(act));
    }

    Tween rollSequence;
};

}  // namespace game
