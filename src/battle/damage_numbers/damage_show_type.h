// The style of a damage number. The values are flags.
#pragma once

namespace game {

enum class DamageShowType {
    Normal = 0,
    Critic = 2,
    ExtraDamage = 4,
    Kill = 8,      // on a burst; the battle shows critical hits so
    Swallow = 16,  // not shown at all
    Resistance = 32,
    Vulnerability = 64,
};

constexpr DamageShowType operator|(DamageShowType a, DamageShowType b) {
    return static_cast<DamageShowType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr DamageShowType& operator|=(DamageShowType& a, DamageShowType b) {
    return a = a | b;
}

constexpr bool hasFlag(DamageShowType type, DamageShowType flag) {
    return (static_cast<int>(type) & static_cast<int>(flag)) != 0;
}

}  // namespace game
