// A buff on a hero. It has no table row, no cooldown, and always restarts when it is applied again.
#pragma once

#include <string>

#include "skills/buffs/buff.h"
#include "skills/units/unit_interfaces.h"

namespace game {

// A label chosen by whoever adds a buff.
enum class HeroBuffType {
    None,
    Reward,
    Recharge,
    Excited,
    SoberUp,
    Bloodthirsty,
    Rage,
    AttackGain,
    SpeedGain,
    Stun,
    SlowDown,
    Invisible,
};

enum class HeroAttributeField {
    AttackSpeedAddedRatio,
    AttackDamageAddedRatio,
    AttackDamageAddedValue,
    AttackSpeedAddedValue,  // seconds off the interval
};

// Carried along, but not shown.
struct HeroBuffDisplayData {
    std::string EffectPrefab;
    Color TintColor;
};

class HeroBuffBase : public BuffOn<Hero> {
public:
    void InitBasic(const HeroBuffDisplayData& displayData, const Handle<IHeroBuffProvider>& caster, int distinctID);
    void RefreshTimer() { _timer = 0; }
    bool Ended() const { return timeIsUp(); }
    void SetEnded();
    void Clear() override;

    Handle<IHeroBuffProvider> Caster;
    HeroBuffDisplayData DisplayData;
    HeroBuffType BuffType = HeroBuffType::None;

protected:
    Handle<GameObject> _effect;  // a pooled instance, freed with the buff
};

template <class Data>
using HeroBuffOf = BuffWithData<HeroBuffBase, Data>;

}  // namespace game
