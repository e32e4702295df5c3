/*
 * Works out how far an enemy's config softens or worsens hits and shortens buffs. Init resets
 * everything and loads the row, so extra multipliers have to come after it. Damage resistances
 * stay fixed from then on, while each buff resistance keeps a current ratio that changes with use.
 */
#include "skills/units/enemy_resistance_set.h"

#include "config/battle_tables.h"
#include "core/prelude.h"

namespace game {

void EnemyResistanceSet::Init(const EnemyConfig& config) {
    *this = {};
    for (const AttackResistanceInfo& info : config.AttributeResitance) {
        // The first entry for a type wins; a duplicate is logged and dropped. The two buff maps
        // below keep the same first entry.
        if (_attributeResistanceInfos.emplace(info.Type, info.ResistanceRatio).second) continue;
        logError("Duplicated enemy attribute resistance config for id {0}", config.Id);
    }
    for (const BuffResistanceInfo& info : config.BuffResistance) {
        _buffResistanceCurrentDurationRatio.emplace(info.Type, info.DurationRatio);
        if (_buffResistanceInfos.emplace(info.Type, info).second) continue;
        logError("Duplicated enemy buff resistance config for id {0}", config.Id);
    }
}

void EnemyResistanceSet::ApplyExtraAttributeRatio(const Ratios& resistanceRatio, const Ratios& weaknessRatio) {
    const auto addAll = [](const Ratios& ratios, ByElement& into) {
        for (const auto& [element, ratio] : ratios) {
            if (into.emplace(static_cast<AttackAttributeType>(element), ratio).second) continue;
            fail("The element {} has an extra ratio already", element);
        }
    };
    addAll(resistanceRatio, _externalResistance);
    addAll(weaknessRatio, _externalWeakness);
}

// The sign of the base picks the multipliers: a base of -0.5 with a weakness multiplier of 2 gives
// -1. An element without a base stays at 0, whatever its multiplier.
float EnemyResistanceSet::GetResistance(AttackAttributeType type) const {
    const auto base = _attributeResistanceInfos.find(type);
    if (base == _attributeResistanceInfos.end()) return 0;
    const ByElement& extras = base->second > 0 ? _externalResistance : _externalWeakness;
    const auto extra = extras.find(type);
    return extra == extras.end() ? base->second : base->second * extra->second;
}

int EnemyResistanceSet::AttackResistant(AttackAttributeType type, int& damage) const {
    const float resistance = GetResistance(type);
    if (resistance == 0) return 0;
    // A resistance of 0.25 turns 40 into 30, a weakness of -0.5 turns it into 60, and from 1
    // upwards nothing gets through.
    damage = roundToInt(std::max(0.0f, 1 - resistance) * damage);
    return resistance > 0 ? 1 : -1;
}

void EnemyResistanceSet::BuffResistant(EnemyBuffType buffType, float& duration) {
    const auto found = _buffResistanceInfos.find(buffType);
    if (found == _buffResistanceInfos.end()) return;
    const BuffResistanceInfo& info = found->second;
    float& ratio = _buffResistanceCurrentDurationRatio[buffType];
    // The ratio is used before it is worn down, so the first buff meets it in full. With a ratio
    // of 0.5, an attenuation of 0.25 and a minimum of 0, three buffs of 8 seconds last 4, 6 and 8.
    duration *= std::max(0.0f, 1 - ratio);
    ratio = clampTo(ratio - info.DurationRatioAttenuation, info.DurationRatioMin, info.DurationRatioMax);
}

}  // namespace game
