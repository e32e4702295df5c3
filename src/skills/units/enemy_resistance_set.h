// What an enemy shrugs off: a share of the damage of some elements, and a share of the duration of some buffs.
// A negative share of damage is a weakness.
#pragma once

#include <map>

#include "config/cells.h"

namespace game {

struct EnemyConfig;

class EnemyResistanceSet {
public:
    // By the number of an AttackAttributeType.
    using Ratios = std::map<int, float>;

    void Init(const EnemyConfig& config);
    // Multipliers for the resistances and for the weaknesses. Throws for an element given twice since `Init`.
    void ApplyExtraAttributeRatio(const Ratios& resistanceRatio, const Ratios& weaknessRatio);

    float GetResistance(AttackAttributeType type) const;
    // Gives 1 when the damage was resisted, -1 when it met a weakness, else 0.
    int AttackResistant(AttackAttributeType type, int& damage) const;
    // Shortens the duration. Each use wears the resistance down.
    void BuffResistant(EnemyBuffType buffType, float& duration);

private:
    using ByElement = std::map<AttackAttributeType, float>;

    ByElement _attributeResistanceInfos;
    std::map<EnemyBuffType, BuffResistanceInfo> _buffResistanceInfos;
    std::map<EnemyBuffType, float> _buffResistanceCurrentDurationRatio;
    ByElement _externalResistance;
    ByElement _externalWeakness;
};

}  // namespace game
