// Circles on the ground that hit every enemy in them a few times a second, until their time is used up.
#pragma once

#include "battle/damage_packet.h"
#include "core/prelude.h"

namespace game {

class LingeringArea : public Component {
public:
    void fields(Fields& f) override;
    void update() override;

protected:
    // `shape` gives the radius and the seconds; without one the area does nothing.
    void begin(const heroAttackType* shape, receivedDamageView eachTick);

private:
    float onceTime = 0.3f;
    // Optional: a picture of radius 1, which is scaled to the area's.
    Handle<GameObject> stretched;

    receivedDamageView _receivedDamageView;
    bool active_ = false;
    float radius_ = 0;
    float timeLeft_ = 0;
    float tempCountTime = 0;
};

// The ice witch's snowstorm, which also slows.
class baofengxue : public LingeringArea {
public:
    void setInit(const receivedDamageView& rview);
};

// The bomber's burning ground, which also sets on fire.
class zhuoshao : public LingeringArea {
public:
    void setInit(const receivedDamageView& rview);
};

}  // namespace game
