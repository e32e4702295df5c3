/*
 * Pauses the fight of a hero's tree hosts when a stun arrives and resumes it when no stun is left.
 */
#include "skills/buffs/hero_buffs.h"

#include "skills/units/behavior_skills.h"

namespace game {

void HeroStunBuff::OnAdded() {
    for (const auto& host : Owner->BehaviorSkills()) {
        if (host) host->PauseFight();
    }
}

void HeroStunBuff::OnRemoved() {
    const auto isStun = [](const HeroBuffBase& buff) { return dynamic_cast<const HeroStunBuff*>(&buff) != nullptr; };
    // This buff has already left the set, so a match is another stun. Owner is null when an idle
    // buff is cleared again.
    if (!Owner || Owner->BuffSet().findBuff(isStun)) return;
    for (const auto& host : Owner->BehaviorSkills()) {
        if (host) host->ResumeFight();
    }
}

}  // namespace game
