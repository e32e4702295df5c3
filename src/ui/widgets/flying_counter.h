// What the two resource counters share: a gain reaches them as a string of icons, each carrying a share of it.
#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/base/decimal.h"
#include "ui/widgets/fly_obj.h"
#include "ui/widgets/move_bezier.h"

namespace game {

class FlyingCounter : public MoveBezier {
public:
    void fields(Fields& f) override;

    int flyEveryMaxNum = 1;  // the amount that one icon stands for
    int flyMaxNum = 0;       // the most icons for one gain
    float speed = 0;
    Ease easeType = Ease::Default;
    float waitTime = 0;  // between two icons
    AssetRef afObj;      // the icon's template

protected:
    // Sends `icons` copies of `flight` along the path. All but the last carry `share`, and the last the rest of
    // `amount`. Icon 0 is the last to leave.
    void launch(flyObjArg flight, int icons, Decimal amount, Decimal share, const Action<int, Decimal>& onLanding);
};

// Rolls a label's whole number to `number` and then, after a moment, calls `act`.
Tween rollSequenceOf(const Trackable* owner, int from, int number, float rollTime, std::function<void(int)> draw,
                     const Action<>& act);

}  // namespace game
