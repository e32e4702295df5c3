// The kinds of hero buff.
#pragma once

#include "skills/buffs/attribute_buff.h"
#include "skills/units/hero.h"

namespace game {

class HeroAttributeBuff : public AttributeBuff<HeroBuffBase, HeroAttributeField> {};

struct TimedBuffData {
    float Duration = 0;
};

// A marker for trees to test. Like a stun, it keeps its first duration when it is applied again.
class HeroRenderBuff : public HeroBuffOf<TimedBuffData> {
public:
    void MergeData(const TimedBuffData&) override {}
};

// Pauses the hero's trees until the last of its stuns has left.
class HeroStunBuff : public HeroBuffOf<TimedBuffData> {
public:
    void OnAdded() override;
    void OnRemoved() override;
    void MergeData(const TimedBuffData&) override {}
};

}  // namespace game
